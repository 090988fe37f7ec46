// Times the import of large ETS group-address exports: writes a 10,000-line and a
// 100,000-line .esf in GB18030 with Chinese names and all nine datapoint lengths, then
// prints for each the median time of reading it and of filling the shown address list
// with the addresses read, up to the list laid out and drawn. Goals: 10,000 addresses
// into the list in under 100 ms, and ten times the addresses in at most ten times that
// time (the list grows linearly).
//
//   bench_esfimport [--runs N] [--lines N]

#include "benchsupport.h"
#include "addresses/addresslistfile.h"
#include "addresses/groupaddrlistwidget.h"
#include "model/busformat.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>


namespace {

// An export as ETS writes it: a header, then "main.middle.address<TAB>name<TAB>type (length)
// <TAB>priority<TAB>" lines, CR LF, GB18030.
bool writeEsf(const QString &path, int lines)
{
    QString text = QStringLiteral("\"Group name\"\t\"Address\"\t\"Central function\"\t\"Unfiltered\"\t\r\n");
    const QStringList rooms = {QStringLiteral("客厅"), QStringLiteral("卧室"), QStringLiteral("厨房"),
                               QStringLiteral("走廊")};
    for (int i = 0; i < lines; ++i) {
        const int main = (i / 2048) % 16;
        const int middle = (i / 256) % 8;
        const int sub = i % 256;
        const QString length = BusFormat::lengthText(i % BusFormat::LengthCodeCount);
        text += QStringLiteral("照明.%1 %2.%3/%4/%5\t%1灯光 %6\tEIS %7 'Value' (%8)\tLow\t\r\n")
                    .arg(rooms.at(i % rooms.size()))
                    .arg(middle)
                    .arg(main)
                    .arg(middle)
                    .arg(sub == 0 && middle == 0 && main == 0 ? 1 : sub)
                    .arg(i)
                    .arg(i % 15)
                    .arg(length);
    }
    QFile file(path);
    const QByteArray bytes = QTextCodec::codecForName("GB18030")->fromUnicode(text);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Median times (ms) of reading an export of `lines` addresses and of filling the shown
// list with them; false when the file could not be written or read.
bool measure(const QString &path, int lines, int runs, GroupAddrListWidget &list, double *read, double *fill,
             QString *error)
{
    if (!writeEsf(path, lines)) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    QList<double> readTimes;
    QList<double> fillTimes;
    for (int r = 0; r < runs; ++r) {
        // Each run starts from a list of other rows, as a second import does.
        list.sSetAddrDataList({{QStringLiteral("1/1/1"), QStringLiteral("before"), QStringLiteral("1 Bit")}});
        list.viewport()->repaint();
        QElapsedTimer timer;
        timer.start();
        const AddressListFile::Result result = AddressListFile::read(AddressListFile::Format::Esf, path, "GB18030");
        readTimes << timer.nsecsElapsed() / 1e6;
        if (!result.ok() || result.records.size() != lines) {
            *error = QStringLiteral("import failed: ") + result.error;
            return false;
        }
        timer.restart();
        list.sSetAddrDataList(result.records);
        // Into the visible list: laid out and drawn, as the installer sees it.
        list.doItemsLayout();
        list.viewport()->repaint();
        fillTimes << timer.nsecsElapsed() / 1e6;
    }
    *read = BenchSupport::median(readTimes);
    *fill = BenchSupport::median(fillTimes);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the import of large .esf address exports."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Imports per figure (default 9)."),
                                        QStringLiteral("n"), QStringLiteral("9"));
    const QCommandLineOption linesOption(QStringLiteral("lines"),
                                         QStringLiteral("Addresses in the smaller file (default 10000); the larger "
                                                        "holds ten times as many."),
                                         QStringLiteral("n"), QStringLiteral("10000"));
    parser.addOption(runsOption);
    parser.addOption(linesOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int lines = qMax(1, parser.value(linesOption).toInt());

    QTextStream out(stdout);
    QTemporaryDir work;
    // The list as the dock shows it.
    GroupAddrListWidget list(nullptr, Panel_S{0, QSize(320, 240)});
    list.resize(250, 600);
    list.show();

    double read[2] = {};
    double fill[2] = {};
    const int counts[2] = {lines, lines * 10};
    for (int i = 0; i < 2; ++i) {
        QString error;
        const QString path = work.filePath(QStringLiteral("addresses%1.esf").arg(counts[i]));
        if (!measure(path, counts[i], runs, list, &read[i], &fill[i], &error)) {
            out << error << "\n";
            return 1;
        }
        out << ".esf import of " << counts[i] << " addresses (" << QFile(path).size() / 1024 << " KiB), median of "
            << runs << " runs (ms)\n";
        out << QStringLiteral("  read .esf          %1\n").arg(read[i], 8, 'f', 2);
        out << QStringLiteral("  fill shown list    %1\n").arg(fill[i], 8, 'f', 2);
    }
    out << "goals\n";
    out << BenchSupport::goalLine(QStringLiteral("%1 addresses into the shown list").arg(lines), fill[0], "ms", 100,
                                  "< 100 ms");
    out << BenchSupport::goalLine(QStringLiteral("fill %1 / fill %2").arg(counts[1]).arg(counts[0]),
                                  fill[1] / qMax(fill[0], 1e-3), "x", 10, "<= 10x");
    // Reading has no goal of its own. It makes one pass over the bytes, yet its time grows
    // faster than they do once the text and the records outgrow the processor's caches.
    out << QStringLiteral("  read %1 / read %2: %3 x\n").arg(counts[1]).arg(counts[0]).arg(read[1] / qMax(read[0], 1e-3), 0, 'f', 2);
    return 0;
}
