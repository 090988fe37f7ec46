#include "fields/entryupdate.h"

#include "fields/fieldcheck.h"

#include <utility>

EntryUpdate::EntryUpdate(QWidget *window, std::function<QVariantList()> shown, std::function<bool()> store)
    : m_window(window)
    , m_shown(std::move(shown))
    , m_store(std::move(store))
{
}

void EntryUpdate::loaded()
{
    m_loaded = m_shown();
}

bool EntryUpdate::update()
{
    if (!m_store())
        return false;
    loaded();
    return true;
}

bool EntryUpdate::keep()
{
    // A refused text never becomes its field's value, so comparing the shown values alone
    // would take a typing slip for "no change" and drop it.
    if (!Fields::acceptShown(m_window))
        return false;
    return m_shown() == m_loaded || update();
}
