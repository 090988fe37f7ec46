#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace Testing {

// A shipped translation installed for the life of the object, as the program installs the
// one of the chosen interface language; an empty path leaves the texts in English.
class Translation
{
public:
    explicit Translation(const QString &qmPath)
    {
        m_loaded = qmPath.isEmpty()
            || (m_translator.load(qmPath) && QCoreApplication::installTranslator(&m_translator));
    }
    ~Translation() { QCoreApplication::removeTranslator(&m_translator); }
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // False when a translation was asked for and could not be installed.
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace Testing
