/*
 * Keeps one process-wide list of layout pattern names, always ending in the translated custom
 * entry, together with the index and name of the chosen pattern. The list starts with fixed names
 * and is replaced from PanelParameter on reload; choosing an index keeps index and name in step.
 */
#include "model/uipointsetclass.h"

#include "model/panelparameter.h"
#include "platform/logging.h"

UiPointSetClass::UiPointSetClass()
    : m_currentName(QStringLiteral("2*4"))
    , m_location(this)
{
    m_layoutNames << QStringLiteral("2*4") << QStringLiteral("2*3") << QStringLiteral("2*2")
                  << QStringLiteral("1*3") << QStringLiteral("1*2") << tr("custom");
}

UiPointSetClass *UiPointSetClass::instance()
{
    // Made on the first call; every later call returns the same object.
    static UiPointSetClass *holder = new UiPointSetClass;
    return holder;
}

void UiPointSetClass::setPanelType(int type)
{
    m_panelType = type;
}

void UiPointSetClass::reloadLayoutList()
{
    m_layoutNames = PanelParameter::instance()->layoutNames();
    m_layoutNames << tr("custom");
    m_currentIndex = 0;
    m_currentName = m_layoutNames.first();
}

void UiPointSetClass::SetCurrentComcoboxIndex(int index)
{
    const QStringList names = PanelParameter::instance()->layoutNames();
    const int patterns = int(names.size());
    // The custom entry sits one past the patterns: with five patterns, index 5 picks custom, while
    // 6 or -1 falls back to 0.
    if (index < 0 || index > patterns)
        index = 0;
    m_currentIndex = index;
    // Runs before the name changes, so its debug line shows the previous name.
    UpdateCurrentLayoutPos(index);
    m_currentName = index == patterns ? tr("custom") : names.at(index);
}

void UiPointSetClass::UpdateCurrentLayoutPos(int index)
{
    qCDebug(lcModel) << "UiPointSetClass::UpdateCurrentLayoutPos" << index << m_currentName;
}
