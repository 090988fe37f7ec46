#pragma once

// The fields of a list's entry that an "update" button stores into the entry. OK keeps what
// the fields show as "update" would (and, where the window says so, leaving the entry does):
// what the installer typed is never dropped because a button was not pressed. A field the
// check refuses keeps the window on the entry, its message shown.

#include <QVariantList>

#include <functional>

class QWidget;

class EntryUpdate
{
public:
    // shown: what the entry's fields show now, to tell an edit; store: stores the fields into
    // the entry as "update" does, false when a field or the entry refuses it (its message
    // shown); true where no entry is shown.
    EntryUpdate(QWidget *window, std::function<QVariantList()> shown, std::function<bool()> store);

    // After the fields were filled from an entry (or from none): what they show is no edit.
    void loaded();
    // What "update" does.
    bool update();
    // What OK does: the fields stored as "update" would, where they differ from what was
    // loaded, so that an entry shown but not edited keeps its stored values, also those its
    // fields cannot show. False while a field is refused.
    bool keep();

private:
    QWidget *m_window;
    std::function<QVariantList()> m_shown;
    std::function<bool()> m_store;
    QVariantList m_loaded;
};
