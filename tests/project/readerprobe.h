#pragma once

// Opens a project folder as Open does and judges the outcome the way an installer would:
// a refusal names its reason, and a project that opens comes back as shown after a save.
// Shared by the reader's mutation test and its fuzz target.

#include "../export/writerfixture.h"

#include "project/projectreader.h"

#include <QList>
#include <QString>

namespace Testing {

// What a project shows: how many controls of each kind, then how many stand on each of
// its pages in page order (the numbers of the pages may change with a save, where the
// controls stand may not).
inline QList<int> shownContent(const Parameter_S &project)
{
    const Page_S &pg = project.page_s;
    QList<int> content;
    QList<int> pageOfEach;
    const auto add = [&](const auto &list) {
        content << int(list.size());
        for (const auto &entry : list)
            pageOfEach << entry.page;
    };
    add(pg.switch_l);
    add(pg.dimming_l);
    add(pg.curtain_l);
    add(pg.scene_l);
    add(pg.custom_l);
    add(pg.thermostat_l);
    add(pg.aircondiction_l);
    add(pg.bgmusic_l);
    add(pg.airmeter_l);
    add(pg.rgb_l);
    for (const PageInfo_S &page : pg.page_l)
        content << int(pageOfEach.count(page.page_number));
    return content;
}

struct ReaderProbe
{
    bool opened = false;
    bool warned = false;
    // Empty when the outcome is honest; else what is wrong with it.
    QString problem;
};

inline ReaderProbe probeReader(const QString &projectDir, const Panel_S &panel)
{
    ReaderProbe probe;
    ProjectReader reader(projectDir, panel);
    Parameter_S project;
    probe.opened = reader.readFile(&project);
    probe.warned = !reader.warningText().isEmpty();
    if (!probe.opened) {
        if (reader.errorText().isEmpty())
            probe.problem = QStringLiteral("refused without a reason");
        return probe;
    }
    if (!reader.errorText().isEmpty()) {
        probe.problem = QStringLiteral("opened with an error: ") + reader.errorText();
        return probe;
    }

    // What is shown is what a save keeps: saved and opened again, the project shows the
    // same pages and controls, and nothing of it is left out any more.
    WriterFixture saved;
    QString error;
    if (!saved.write(project, &error)) {
        // A save that fails says so and keeps the old file; nothing is lost.
        if (error.isEmpty())
            probe.problem = QStringLiteral("the save of the opened project failed without a reason");
        return probe;
    }
    saved.db().close();
    ProjectReader again(saved.projectDir, reader.panel());
    Parameter_S reread;
    if (!again.readFile(&reread)) {
        probe.problem = QStringLiteral("the saved project does not open: ") + again.errorText();
    } else if (!again.warningText().isEmpty()) {
        probe.problem = QStringLiteral("the saved project leaves out: ") + again.warningText();
    } else if (shownContent(reread) != shownContent(project)) {
        probe.problem = QStringLiteral("the saved project shows other pages or controls");
    }
    return probe;
}

} // namespace Testing
