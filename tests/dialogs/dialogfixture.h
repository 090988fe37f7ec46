#pragma once

// Shared by the setting dialog tests: the shipped catalogue and images for a panel model,
// the layout pattern that decides whether X and Y are edited, widgets found by their object
// names, a dialog's save signal caught on OK, the names its refusals give its fields, and a
// small folder of generated images.

#include "openedwindows.h"
#include "scriptedseams.h"

#include "fields/fieldcheck.h"
#include "fields/numberfield.h"
#include "fields/textfield.h"
#include "model/panelparameter.h"
#include "model/panelrecord.h"
#include "model/uipointsetclass.h"

#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace DialogFixture {

inline Panel_S panel(int type, int width = 320, int height = 240)
{
    Panel_S p;
    p.panel_type = type;
    p.panel_size = QSize(width, height);
    return p;
}

// The shipped panel catalogue and images, with the model of the panel current.
inline void useShippedModel(const Panel_S &model)
{
    static bool registered = false;
    if (!registered) {
        PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
        registered = QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc"));
    }
    PanelParameter::instance()->setPanel(model);
}

// 0 and 1 are the layout patterns under which the page places its controls itself.
inline void setLayoutPattern(int index)
{
    UiPointSetClass::instance()->m_currentIndex = index;
}

// The child of a dialog by object name; fails the test when it is missing.
template <class W>
W *child(const QWidget *parent, const QByteArray &name)
{
    W *widget = parent->findChild<W *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no child %s", name.constData());
    return widget;
}

// Whether a child is part of the form as shown (whether or not the window is on screen).
inline bool shown(const QWidget *parent, const QByteArray &name)
{
    const QWidget *widget = child<QWidget>(parent, name);
    return widget && !widget->isHidden();
}

// Presses "ok" and returns the record of the dialog's save signal, or a default record
// when the dialog saved nothing.
template <class Record, class Dialog, class Signal>
Record okAndCatch(Dialog *dialog, Signal signal, int *saves = nullptr)
{
    QSignalSpy spy(dialog, signal);
    dialog->okButton()->click();
    if (saves)
        *saves = int(spy.count());
    return spy.isEmpty() ? Record() : spy.first().first().template value<Record>();
}

// OK on a dialog filled with a record hands the record back unchanged, without a message:
// what the dialog shows comes back as it went in, and what it does not show is neither
// checked nor rewritten.
template <class Record, class Dialog, class Signal>
void okHandsBackUnchanged(Dialog *dialog, Signal signal, const Record &record)
{
    Testing::ScriptedMessages messages;
    int saves = 0;
    const Record saved = okAndCatch<Record>(dialog, signal, &saves);
    QCOMPARE(messages.shown.size(), 0);
    QCOMPARE(saves, 1);
    QCOMPARE(saved, record);
}

// The fields of a window, in use or hidden by a mode, whose refusal would name them as it
// names another: one line "name: object, object" a name. Empty when a refusal tells every
// field apart.
inline QStringList sharedFieldNames(const QWidget *window)
{
    QMap<QString, QStringList> fieldsNamed;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (TextField::of(child) || NumberField::of(child))
            fieldsNamed[Fields::fieldName(child)] << child->objectName();
    }
    QStringList shared;
    for (auto named = fieldsNamed.cbegin(); named != fieldsNamed.cend(); ++named) {
        if (named.value().size() > 1)
            shared << named.key() + QStringLiteral(": ") + named.value().join(QStringLiteral(", "));
    }
    return shared;
}

// A folder of small generated images, named as the test asks.
class ImageFolder
{
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QString add(const QString &name, QSize size = QSize(40, 40), const QColor &colour = Qt::darkCyan)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(file(name), "PNG");
        return file(name);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace DialogFixture
