#include "pictures.h"

#include "fixedseams.h"

#include "addresses/addresslistfile.h"
#include "addresses/groupaddrdockwidget.h"
#include "addresses/groupaddrlistwidget.h"
#include "app/controldockwidget.h"
#include "app/mainwindow.h"
#include "app/pagedockwidget.h"
#include "app/protolsetting.h"
#include "app/viewdockwidget.h"
#include "general/generalconfig.h"
#include "general/generalwidget.h"
#include "items/itemtype.h"
#include "items/nodeui.h"
#include "model/languagecode.h"
#include "scene/graphicsscene.h"
#include "timing/timeswitchsetwidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTextCodec>
#include <QTabWidget>

namespace {

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            shown << top;
    }
    return shown;
}

// Runs what opens a window; the one window it opened, or null when it opened none or more
// than one.
template<typename Open>
QWidget *openedWindow(Open open)
{
    const QSet<QWidget *> before = shownWindows();
    open();
    Showcase::settle();
    const QSet<QWidget *> opened = shownWindows() - before;
    return opened.size() == 1 ? *opened.begin() : nullptr;
}

// Grabs the one window `open` opened and closes it again; a null image when it opened none
// or more than one.
template<typename Open>
QImage grabOpened(Open open)
{
    QWidget *window = openedWindow(open);
    if (!window)
        return QImage();
    window->activateWindow();
    Showcase::settle();
    const QImage image = window->grab().toImage();
    window->close();
    Showcase::settle();
    return image;
}

QImage grab(QWidget *widget)
{
    Showcase::settle();
    return widget ? widget->grab().toImage() : QImage();
}

// The living room with the reading lamp selected, so the property rows show its objects.
NodeUI *livingRoom(Showcase &s, int selectedType)
{
    s.showPage(0);
    NodeUI *item = s.control(selectedType);
    if (item)
        s.click(item);
    return item;
}

// The project's addresses, imported from an address list file through File > Import Group
// Addr. as the installer does it; the import window is handed to `seen` before its
// ".addr" button is pressed.
template<typename Seen>
bool importAddresses(Showcase &s, Seen seen)
{
    struct Row { const char *addr; const char *length; const char *en; const char *zh; };
    const Row rows[] = {
        {"1/1/1", "1 Bit", "Ceiling light on/off", "吊灯开关"},
        {"1/1/2", "1 Bit", "Ceiling light status", "吊灯状态"},
        {"1/2/1", "1 Bit", "Reading lamp on/off", "阅读灯开关"},
        {"1/2/2", "1 Byte(0...100%)", "Reading lamp brightness", "阅读灯亮度"},
        {"1/2/3", "1 Byte(0...100%)", "Reading lamp status", "阅读灯亮度状态"},
        {"2/1/1", "1 Bit", "Curtains up/down", "窗帘开合"},
        {"2/1/2", "1 Bit", "Curtains stop", "窗帘停止"},
        {"3/1/1", "1 Byte", "Living room scenes", "客厅场景"},
    };
    QStringList lines;
    for (const Row &row : rows) {
        lines << QString::fromLatin1(row.addr) + QLatin1Char(';') + QString::fromLatin1(row.length)
                     + QLatin1Char(';') + Showcase::say(row.en, row.zh);
    }
    const QString file = QDir::current().filePath(QStringLiteral("showcase.addr"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QStringLiteral("\r\n")).toUtf8()) < 0)
        return false;
    out.close();

    QWidget *leader = openedWindow([&s] {
        s.window().findChild<QAction *>(QStringLiteral("action_import"))->trigger();
    });
    if (!leader)
        return false;
    seen(leader);
    auto *button = leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_addr"));
    if (!button)
        return false;
    s.files().choose(file);
    button->click();
    Showcase::settle();
    return s.window().groupAddrDock()->listWidget()->count() == int(std::size(rows));
}

bool fillAddressList(Showcase &s)
{
    return s.window().groupAddrDock()->listWidget()->count() > 0 || importAddresses(s, [](QWidget *) {});
}

QImage familyQuestion(Showcase &)
{
    return grabOpened([] {
        auto *question = new ProtolSetting(nullptr, Panel_S{0, QSize(320, 240)});
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setWindowTitle(QCoreApplication::translate("MyDatabase", "Protocol setting"));
        question->show();
    });
}

QImage mainWindow(Showcase &s)
{
    if (!fillAddressList(s) || !livingRoom(s, ItemType::Dimming))
        return QImage();
    return grab(&s.window());
}

QImage propertyTree(Showcase &s)
{
    if (!livingRoom(s, ItemType::Dimming))
        return QImage();
    return grab(s.window().viewDock());
}

QImage palette(Showcase &s)
{
    return grab(s.window().controlDock());
}

QImage pageList(Showcase &s)
{
    s.showPage(0);
    return grab(s.window().pageDock());
}

QImage importWindow(Showcase &s)
{
    s.window().groupAddrDock()->listWidget()->sClearAll();
    QImage image;
    if (!importAddresses(s, [&image](QWidget *leader) { image = grab(leader); }))
        return QImage();
    return image;
}

// The import window offering the encodings of an export that is not in UTF-8, as the KNX
// design tool writes it on a Western European or Chinese Windows, with its first rows as
// they read in the encoding the interface language suggests.
QImage importEncoding(Showcase &s)
{
    struct Row { const char *addr; const char *en; const char *zh; };
    const Row rows[] = {
        {"1/1/1", "Küche Decke", "厨房吊灯"},
        {"1/1/2", "Büro Licht", "书房灯"},
        {"1/1/3", "Flur Süd", "走廊南"},
        {"1/2/1", "Salle à manger", "餐厅灯"},
        {"1/2/2", "Entrée", "门厅灯"},
        {"2/1/1", "Terrasse Jalousie", "露台百叶"},
    };
    QString text = QStringLiteral("\"Group name\"\t\"Address\"\t\"Central function\"\t\"Unfiltered\"\t\r\n");
    for (const Row &row : rows) {
        text += QStringLiteral("Lighting.Ground floor.%1\t%2\tEIS 1 'Switching' (1 Bit)\tLow\t\r\n")
                    .arg(QString::fromLatin1(row.addr), Showcase::say(row.en, row.zh));
    }
    const QByteArray encoding = AddressListFile::defaultEncoding(languageCode);
    const QByteArray bytes = QTextCodec::codecForName(encoding)->fromUnicode(text);
    const QString file = QDir::current().filePath(QStringLiteral("ground floor.esf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QImage();
    out.close();

    QWidget *leader = openedWindow([&s] {
        s.window().findChild<QAction *>(QStringLiteral("action_import"))->trigger();
    });
    auto *button = leader ? leader->findChild<QPushButton *>(QStringLiteral("pushButton_import_esf")) : nullptr;
    if (!button)
        return QImage();
    s.files().choose(file);
    button->click();
    Showcase::settle();
    const QImage image = grab(leader);
    leader->close();
    Showcase::settle();
    return image;
}

QImage addressList(Showcase &s)
{
    return fillAddressList(s) ? grab(s.window().groupAddrDock()) : QImage();
}

// A control's own setting dialog, as a double-click or its Edit entry opens it.
QImage settingDialog(Showcase &s, int page, int type)
{
    s.showPage(page);
    NodeUI *item = s.control(type);
    if (!item)
        return QImage();
    return grabOpened([item] { item->sEditWidShow(); });
}

QImage switchDialog(Showcase &s) { return settingDialog(s, 0, ItemType::Switch); }
QImage dimmingDialog(Showcase &s) { return settingDialog(s, 0, ItemType::Dimming); }
QImage curtainDialog(Showcase &s) { return settingDialog(s, 0, ItemType::Curtain); }
QImage sceneDialog(Showcase &s) { return settingDialog(s, 0, ItemType::Scene); }
QImage customDialog(Showcase &s) { return settingDialog(s, 0, ItemType::Custom); }
QImage thermostatDialog(Showcase &s) { return settingDialog(s, 1, ItemType::Thermostat); }
QImage airConditionDialog(Showcase &s) { return settingDialog(s, 2, ItemType::AirCondition); }
QImage musicDialog(Showcase &s) { return settingDialog(s, 3, ItemType::BgMusic); }
QImage airMeterDialog(Showcase &s) { return settingDialog(s, 4, ItemType::AirMeter); }
QImage rgbDialog(Showcase &s) { return settingDialog(s, 5, ItemType::Rgb); }

// An address row of the list dropped on the reading lamp, as the list's drag carries it.
QImage addressDrop(Showcase &s)
{
    NodeUI *item = fillAddressList(s) ? livingRoom(s, ItemType::Dimming) : nullptr;
    if (!item)
        return QImage();
    const QString row = s.window().groupAddrDock()->listWidget()->rowText(3);
    return grabOpened([item, row] {
        QGraphicsScene *scene = item->scene();
        const QPointF at = item->sceneBoundingRect().center();
        QMimeData mime;
        mime.setText(row);
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove,
                                  QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            event.setScenePos(at);
            event.setMimeData(&mime);
            event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
            event.setProposedAction(Qt::CopyAction);
            event.setButtons(Qt::LeftButton);
            QCoreApplication::sendEvent(scene, &event);
        }
    });
}

// The general settings window of the project's bus family, on its first page.
GeneralConfig *openGeneral(Showcase &s)
{
    return qobject_cast<GeneralConfig *>(openedWindow([&s] {
        s.window().findChild<QAction *>(QStringLiteral("action_general"))->trigger();
    }));
}

QImage generalSettings(Showcase &s)
{
    GeneralConfig *general = openGeneral(s);
    if (!general)
        return QImage();
    const QImage image = grab(general);
    general->close();
    Showcase::settle();
    return image;
}

// A dialog the common settings page opens from one of its buttons.
QImage generalDialog(Showcase &s, void (GeneralWidget::*open)())
{
    GeneralConfig *general = openGeneral(s);
    GeneralWidget *page = general ? general->findChild<GeneralWidget *>() : nullptr;
    const QImage image = page ? grabOpened([page, open] { (page->*open)(); }) : QImage();
    if (general)
        general->close();
    Showcase::settle();
    return image;
}

QImage logicFunctions(Showcase &s) { return generalDialog(s, &GeneralWidget::logic_func_setting); }
// The panel's own texts as the common settings page offers them: the language group with
// "customize" chosen and the installer's own words typed in its rows.
QImage panelTexts(Showcase &s)
{
    GeneralConfig *general = openGeneral(s);
    GeneralWidget *page = general ? general->findChild<GeneralWidget *>() : nullptr;
    QImage image;
    if (page) {
        page->m_languageCombo->setCurrentIndex(2);
        const char *const words[][2] = {
            {"Save this scene?", "保存此场景？"},
            {"Update now?", "现在更新？"},
            {"Brightness:", "亮度："},
            {"Fan speed:", "风速："},
            {"Set temperature:", "设定温度："},
            {"Clock", "时钟"},
            {"Timer", "定时"},
        };
        for (int i = 0; i < int(std::size(words)); ++i)
            page->m_languageEdits[i]->setText(Showcase::say(words[i][0], words[i][1]));
        image = grab(page->m_languageCombo->parentWidget());
    }
    if (general)
        general->close();
    Showcase::settle();
    return image;
}

// Chooses a page of the KNX general settings window in its page list, as the installer does;
// false when the list offers no such entry.
bool chooseGeneralPage(GeneralConfig *general, const char *entry)
{
    const QString text = QCoreApplication::translate("GeneralSettingWid_knx", entry);
    const QList<QListWidgetItem *> found = general->pageList()->findItems(text, Qt::MatchExactly);
    if (found.size() != 1 || found.first()->isHidden())
        return false;
    general->pageList()->setCurrentItem(found.first());
    return true;
}

// A page of the KNX general settings window, chosen in its page list.
QImage generalPage(Showcase &s, const char *entry)
{
    GeneralConfig *general = openGeneral(s);
    if (!general)
        return QImage();
    QImage image;
    if (chooseGeneralPage(general, entry))
        image = grab(general);
    general->close();
    Showcase::settle();
    return image;
}

QImage dropDownPage(Showcase &s) { return generalPage(s, "Drop-down page"); }
QImage sceneTime(Showcase &s) { return generalPage(s, "Scene time"); }
QImage timeSwitch(Showcase &s) { return generalPage(s, "Time switch"); }

// The time switch planner on Monday with its morning time selected; `alter` also opens the
// telegrams of that time and gives their window instead.
QImage timeSwitchPlanner(Showcase &s, bool alter)
{
    GeneralConfig *general = openGeneral(s);
    // Its page is filled when it is first shown.
    auto *page = general && chooseGeneralPage(general, "Time switch") ? general->findChild<TimeswitchSetWidget *>()
                                                                      : nullptr;
    QImage image;
    if (page) {
        QWidget *planner = openedWindow([page] { page->sSettingPageShow(); });
        auto *week = planner ? planner->findChild<QTabWidget *>(QStringLiteral("tabWidget_week_mode")) : nullptr;
        auto *monday = planner ? planner->findChild<QListWidget *>(QStringLiteral("listWidget_mon")) : nullptr;
        auto *button = planner ? planner->findChild<QPushButton *>(QStringLiteral("pushButton_time_alter")) : nullptr;
        if (week && monday && button && monday->count() > 0) {
            week->setCurrentWidget(monday->parentWidget());
            monday->setCurrentRow(0);
            image = alter ? grabOpened([button] { button->click(); }) : grab(planner);
        }
        if (planner)
            planner->close();
    }
    if (general)
        general->close();
    Showcase::settle();
    return image;
}

QImage timeSwitchEditor(Showcase &s) { return timeSwitchPlanner(s, false); }
QImage timePoint(Showcase &s) { return timeSwitchPlanner(s, true); }

QImage rs485Dialog(Showcase &s) { return settingDialog(s, 0, ItemType::Switch); }

// The telegrams of the RS485 switch, as its dialog's "Show messages" button lists them.
QImage rs485Messages(Showcase &s)
{
    s.showPage(0);
    NodeUI *item = s.control(ItemType::Switch);
    if (!item)
        return QImage();
    QWidget *dialog = openedWindow([item] { item->sEditWidShow(); });
    if (!dialog)
        return QImage();
    auto *button = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_show_message"));
    const QImage image = button ? grabOpened([button] { button->click(); }) : QImage();
    dialog->close();
    Showcase::settle();
    return image;
}

QImage rs485General(Showcase &s) { return generalSettings(s); }

} // namespace

const QList<Picture> &pictures()
{
    static const QList<Picture> all = {
        {"family", Showcase::Knx, familyQuestion},
        {"mainwindow", Showcase::Knx, mainWindow},
        {"palette", Showcase::Knx, palette},
        {"pagelist", Showcase::Knx, pageList},
        {"propertytree", Showcase::Knx, propertyTree},
        {"switchdialog", Showcase::Knx, switchDialog},
        {"dimmingdialog", Showcase::Knx, dimmingDialog},
        {"curtaindialog", Showcase::Knx, curtainDialog},
        {"scenedialog", Showcase::Knx, sceneDialog},
        {"customdialog", Showcase::Knx, customDialog},
        {"thermostatdialog", Showcase::Knx, thermostatDialog},
        {"airconditiondialog", Showcase::Knx, airConditionDialog},
        {"musicdialog", Showcase::Knx, musicDialog},
        {"airmeterdialog", Showcase::Knx, airMeterDialog},
        {"rgbdialog", Showcase::Knx, rgbDialog},
        {"importaddresses", Showcase::Knx, importWindow},
        {"importencoding", Showcase::Knx, importEncoding},
        {"addresslist", Showcase::Knx, addressList},
        {"addressdrop", Showcase::Knx, addressDrop},
        {"general", Showcase::Knx, generalSettings},
        {"logicfunctions", Showcase::Knx, logicFunctions},
        {"paneltexts", Showcase::Knx, panelTexts},
        {"dropdownpage", Showcase::Knx, dropDownPage},
        {"scenetime", Showcase::Knx, sceneTime},
        {"timeswitch", Showcase::Knx, timeSwitch},
        {"timeswitcheditor", Showcase::Knx, timeSwitchEditor},
        {"timepoint", Showcase::Knx, timePoint},
        {"rs485dialog", Showcase::Rs485, rs485Dialog},
        {"rs485messages", Showcase::Rs485, rs485Messages},
        {"rs485general", Showcase::Rs485, rs485General},
    };
    return all;
}
