#pragma once

// A 64 x 64 label that shows an image of the panel (a page background, the one-key button
// icon) on a general-settings page. A left click opens the icon picker with the label's icon
// set; the choice made there replaces the image and is announced with eImageChange.
//
// A page uses it in three steps: create it with itself as parent, a text, the icon set and
// its Panel_S; setImagePath with the image stored; connect eImageChange to a slot of its own
// that stores the new path.

#include "model/panelrecord.h"

#include <QLabel>

class ImageLabel : public QLabel
{
    Q_OBJECT

public:
    // The text is kept for the page and not shown.
    ImageLabel(QWidget *parent, const QString &text, int iconSet, const Panel_S &panel);

    // Shows the image scaled into the label, keeping its proportions; emits nothing. A path
    // that does not load leaves the label empty.
    void setImagePath(const QString &path);
    QString imagePath() const { return image_path; }
    QString labelText() const { return label_text; }
    int iconSet() const { return icon_set; }

signals:
    // Once for every image chosen through the label's picker.
    void eImageChange(QString path);

public slots:
    void sIconSave(QString path);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString image_path;
    QString label_text;
    int icon_set;
    Panel_S panel;
};
