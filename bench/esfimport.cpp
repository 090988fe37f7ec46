// Times the import of a large ETS group-address export: writes a 10,000-line .esf in
// GB18030 with Chinese names and all nine datapoint lengths, then prints the median time
// of reading it and of filling the address list with the addresses read. The goal on a
// desktop machine is under 100 ms each.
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

} // namespace

int main(int argc, char **argv)
{
    BenchSupport::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the import of a large .esf address export."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Imports per figure (default 15)."),
                                        QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("Addresses in the file (default 10000)."),
                                         QStringLiteral("n"), QStringLiteral("10000"));
    parser.addOption(runsOption);
    parser.addOption(linesOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int lines = qMax(1, parser.value(linesOption).toInt());

    QTextStream out(stdout);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("addresses.esf"));
    if (!writeEsf(path, lines)) {
        out << "cannot write " << path << "\n";
        return 1;
    }

    QList<double> readTimes;
    QList<double> fillTimes;
    GroupAddrListWidget list(nullptr, Panel_S{0, QSize(320, 240)});
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        const AddressListFile::Result result = AddressListFile::readEsf(path);
        readTimes << timer.nsecsElapsed() / 1e6;
        if (!result.ok() || result.records.size() != lines) {
            out << "import failed: " << result.error << "\n";
            return 1;
        }
        timer.restart();
        list.sSetAddrDataList(result.records);
        fillTimes << timer.nsecsElapsed() / 1e6;
    }
    out << ".esf import of " << lines << " addresses (" << QFile(path).size() / 1024 << " KiB), median of " << runs
        << " runs (ms)\n";
    out << QStringLiteral("  read .esf          %1\n").arg(BenchSupport::median(readTimes), 8, 'f', 2);
    out << QStringLiteral("  sSetAddrDataList   %1\n").arg(BenchSupport::median(fillTimes), 8, 'f', 2);
    return 0;
}
