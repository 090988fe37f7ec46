#pragma once

// The life cycle with the real panel database writer and reader in a temporary folder that
// is the current directory, as the program runs beside its projects: scripted messages,
// file dialogs, clock and catalogue, a main window that answers MyDatabase, and the user's
// pictures in "pics". The save tests build on it and add their own seams.

#include "lifecyclefixture.h"
#include "model/panelparameter.h"
#include "model/recorddefaults.h"
#include "project/databasereaderlink.h"
#include "project/databasewriterlink.h"
#include "project/mydatabase.h"
#include "scriptedseams.h"

#include <QImage>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace Testing {

class SaveFixture
{
protected:
    // For initTestCase: the writer takes the model's control sizes from the panel catalogue,
    // which the program reads at start, before any save hands the connection on.
    static void loadCatalogue()
    {
        QVERIFY(QResource::registerResource(QStringLiteral(PANELCONFIG_BIN_DIR "/sources.rcc")));
        PanelParameter::setCatalogueFile(QStringLiteral(PANELCONFIG_BIN_DIR "/setting.db"));
        PanelParameter::instance();
    }

    // For init: the temporary folder with the folders the program finds beside its projects.
    void makeFolders()
    {
        m_red.clear();
        m_blue.clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        QVERIFY(QDir(m_dir->path()).mkdir("pics"));
        // The program makes its screen-saver folder at start, beside the projects here.
        QVERIFY(QDir(m_dir->path()).mkdir("screensaver_dir"));
    }

    // A program started anew: fresh seams, nothing opened.
    void newLifeCycle()
    {
        endLifeCycle();
        m_messages = std::make_unique<ScriptedMessages>();
        m_dialogs = std::make_unique<ScriptedFileDialogs>();
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)));
        m_events.clear();
        m_catalogue = std::make_unique<ScriptedCatalogue>(&m_events);
        m_db = std::make_unique<MyDatabase>(nullptr, m_catalogue.get());
        m_db->databaseHandler()->setWriter(DatabaseWriterLink::programWriter());
        m_db->databaseHandler()->setReader(DatabaseReaderLink::programReader());
        m_window = std::make_unique<ScriptedWindow>(m_db.get(), &m_events);
    }

    // Each seam uninstalls itself when it goes, so they go in the reverse order of their
    // making.
    void endLifeCycle()
    {
        m_window.reset();
        m_db.reset();
        m_catalogue.reset();
        m_clock.reset();
        m_dialogs.reset();
        m_messages.reset();
    }

    // For cleanup.
    void removeFolders()
    {
        endLifeCycle();
        DatabaseHandler::closeDatabase();
        QDir::setCurrent(m_oldCurrent);
        m_dir.reset();
    }

    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    // A picture of the user's in "pics"; the colour tells copies apart, and noise keeps a
    // picture wider than 16 big once compressed.
    QString picture(const QString &name, QRgb colour, const QSize &size = QSize(16, 12))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        for (int y = 0; size.width() > 16 && y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000);
        }
        const QString file = path("pics/" + name);
        image.save(file, "PNG");
        return file;
    }

    // m_red and m_blue, the pictures showProject shows.
    void makePictures(const QSize &size = QSize(16, 12))
    {
        m_red = picture("red.png", 0xffff0000, size);
        m_blue = picture("blue.png", 0xff0000ff, size);
    }

    // A new KNX project with two pages and two switches showing m_red and m_blue, which it
    // makes first when the test has not.
    void showProject()
    {
        if (m_red.isEmpty())
            makePictures();
        m_window->trigger("Alpha Inch(320*240)", &MyDatabase::sNewProject);
        m_window->addPage("Living room");
        m_window->addPage("Kitchen");
        const Panel_S panel = m_window->shown.panel_s;
        for (const QString &icon : {m_red, m_blue}) {
            Switch_S light = RecordDefaults::newSwitch(panel);
            light.name = QFileInfo(icon).baseName();
            light.icon = icon;
            m_window->shown.page_s.switch_l << PageEntry<Switch_S>{int(m_window->shown.page_s.switch_l.size()) + 1, light};
        }
    }

    // Another new project, of three pages and a switch with the blue picture on the third,
    // to save over the one showProject() made.
    void showOtherProject()
    {
        m_window->trigger("Alpha Inch(320*240)", &MyDatabase::sNewProject);
        for (const char *page : {"Hall", "Bath", "Attic"})
            m_window->addPage(page);
        Switch_S light = RecordDefaults::newSwitch(m_window->shown.panel_s);
        light.icon = m_blue;
        m_window->shown.page_s.switch_l << PageEntry<Switch_S>{3, light};
    }

    void saveAs(const QString &header)
    {
        m_dialogs->results.enqueue(header);
        m_db->sSaveAsProject();
    }

    // Saves as header; true when the save was reported done, whose message is then cleared.
    bool savedAs(const QString &header)
    {
        saveAs(header);
        if (messageTitles() != QStringList{"Saved"})
            return false;
        m_messages->shown.clear();
        return true;
    }

    QStringList messageTitles() const
    {
        QStringList titles;
        for (const ShownMessage &message : m_messages->shown)
            titles << message.title;
        return titles;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_red;
    QString m_blue;
    QString m_oldCurrent;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<ScriptedFileDialogs> m_dialogs;
    std::unique_ptr<FixedClock> m_clock;
    QStringList m_events;
    std::unique_ptr<ScriptedCatalogue> m_catalogue;
    std::unique_ptr<MyDatabase> m_db;
    std::unique_ptr<ScriptedWindow> m_window;
};

} // namespace Testing
