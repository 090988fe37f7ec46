#pragma once

// The icon list of the icon picker: one thumbnail item per image file, named after the file.

#include <QListWidget>

class MyIconListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit MyIconListWidget(QWidget *parent = nullptr);

public slots:
    // Replaces the items by one item per file, in the given order: the image scaled into
    // 50 x 50 as icon (a file that does not load keeps its item with an empty icon) and the
    // text after the path's last "/" as text. No item is made current.
    void sShowIconFiles(QStringList files);
};
