// Draws every built-in image of the tool and lists them in a .qrc for rcc:
// drawimages OUTDIR SETTING.db
// Paths in the .qrc are those the program asks for (":/images/...").

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

class ImageSink
{
public:
    explicit ImageSink(const QString &root) : m_root(root) {}

    bool save(const QString &resourcePath, const QImage &image)
    {
        const QString file = m_root + QLatin1Char('/') + resourcePath;
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "drawimages: cannot write %s\n", qPrintable(file));
            m_ok = false;
            return false;
        }
        m_paths << resourcePath;
        return true;
    }

    bool writeQrc(const QString &qrcPath) const
    {
        QFile qrc(qrcPath);
        if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        QTextStream out(&qrc);
        out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        QStringList sorted = m_paths;
        sorted.sort();
        for (const QString &path : sorted)
            out << "  <file>" << path << "</file>\n";
        out << "</qresource>\n</RCC>\n";
        return true;
    }

    bool ok() const { return m_ok; }

private:
    QString m_root;
    QStringList m_paths;
    bool m_ok = true;
};

QImage applicationIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1f, 0x6f, 0xb2));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
    p.setBrush(QColor(0xf2, 0xf5, 0xf8));
    p.drawRoundedRect(QRectF(14, 12, 36, 28), 4, 4);
    p.drawEllipse(QRectF(26, 44, 12, 12));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: drawimages OUTDIR [SETTING.db]\n");
        return 2;
    }
    const QString outDir = args.at(1);
    QDir(outDir).removeRecursively();
    QDir().mkpath(outDir);

    ImageSink sink(outDir);
    sink.save(QStringLiteral("images/icons/app.png"), applicationIcon());

    if (!sink.ok() || !sink.writeQrc(outDir + QStringLiteral("/sources.qrc")))
        return 1;
    return 0;
}
