/*
 * Guides one import of an address file. The installer picks an ESF or .addr file, which is loaded
 * once into m_source. A UTF-8 file, or one whose load fails, is read at once with no encoding
 * chosen and handed to finish. Otherwise the encoding box, preview and Import button appear: each
 * encoding change re-reads m_source into m_read and refreshes the preview, and Import passes
 * m_read to finish. finish warns on an error, or asks before replacing a non-empty list and then
 * emits, and always closes the window, which deletes it.
 */
#include "addresses/importaddrleader.h"
#include "ui_importaddrleader.h"

#include "model/languagecode.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/windowkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>

ImportAddrLeader::ImportAddrLeader(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImportAddrLeader)
{
    ui->setupUi(this);
    Platform::cancelOnEscape(this, ui->pushButton_cancel);
    setAttribute(Qt::WA_DeleteOnClose);
    // The preselected encoding depends on languageCode. If no offered encoding matches it, the
    // combo stays at its first item.
    const QByteArray preselected = AddressListFile::defaultEncoding(languageCode);
    for (const QByteArray &encoding : AddressListFile::encodings()) {
        ui->comboBox_encoding->addItem(AddressListFile::encodingName(encoding), encoding);
        if (encoding == preselected)
            ui->comboBox_encoding->setCurrentIndex(ui->comboBox_encoding->count() - 1);
    }
    // Connected after filling, so choosing the default emits nothing.
    connect(ui->comboBox_encoding, &QComboBox::currentIndexChanged, this, &ImportAddrLeader::preview);
    ui->tableWidget_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableWidget_preview->horizontalHeader()->setStretchLastSection(true);
    // Hidden until offerEncodings shows them.
    ui->groupBox_encoding->hide();
    ui->pushButton_import->hide();
}

ImportAddrLeader::~ImportAddrLeader()
{
    delete ui;
}

void ImportAddrLeader::setListRows(int rows)
{
    m_listRows = rows;
}

void ImportAddrLeader::on_pushButton_import_esf_clicked()
{
    importFile(AddressListFile::Format::Esf, tr("Open file (.esf)"), tr("ETS address exports (*.esf)"));
}

void ImportAddrLeader::on_pushButton_import_addr_clicked()
{
    importFile(AddressListFile::Format::Addr, tr("Open file (.addr)"), tr("Address lists (*.addr)"));
}

void ImportAddrLeader::on_pushButton_import_clicked()
{
    finish(m_read);
}

void ImportAddrLeader::on_pushButton_cancel_clicked()
{
    close();
}

void ImportAddrLeader::importFile(AddressListFile::Format format, const QString &caption, const QString &filter)
{
    const QString path = Platform::fileDialogs().openFileName(nullptr, caption, QString(), filter);
    qCDebug(lcAddresses) << "file name" << path;
    if (path.isEmpty()) {
        // Cancelling the file dialog ends the whole import.
        close();
        return;
    }
    m_format = format;
    m_source = AddressListFile::load(path);
    // Only a file that loaded and is not UTF-8 gets the encoding choice.
    if (m_source.ok() && !m_source.utf8) {
        offerEncodings();
        return;
    }
    finish(AddressListFile::read(format, m_source, QByteArray()));
}

void ImportAddrLeader::offerEncodings()
{
    ui->label_encoding_note->setText(
        tr("\"%1\" is not written in UTF-8. Choose the encoding it was written in and check the names "
           "below before you import it.")
            .arg(QFileInfo(m_source.path).fileName()));
    ui->groupBox_encoding->show();
    ui->pushButton_import->show();
    // The preview runs first, so sizeHint counts the table's fixed height.
    preview();
    // Grows to hold the preview; never narrower than the window was.
    resize(size().expandedTo(sizeHint()));
}

void ImportAddrLeader::preview()
{
    // Nothing to read before a file is loaded.
    if (m_source.path.isEmpty())
        return;
    const QByteArray encoding = ui->comboBox_encoding->currentData().toByteArray();
    m_read = AddressListFile::read(m_format, m_source, encoding);
    QTableWidget *table = ui->tableWidget_preview;
    const QList<GroupAddrData> shown = previewRecords(m_read.records);
    const int rows = int(shown.size());
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const GroupAddrData &record = shown.at(row);
        const QString cells[] = {record.addr, record.length, record.name};
        for (int column = 0; column < 3; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // Room for the preview's rows whether they are there or not, so the window keeps its
    // size while the encodings are tried.
    const int rowHeight = table->verticalHeader()->defaultSectionSize();
    // Fixed at header height plus PreviewRows rows plus both frame edges, whatever the current row
    // count.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + PreviewRows * rowHeight
                          + 2 * table->frameWidth());
    // A failed read disables the table and Import and shows its error in red.
    table->setEnabled(m_read.ok());
    if (m_read.ok()) {
        ui->label_preview_status->setText(tr("Addresses in the file: %1").arg(m_read.records.size()));
        ui->label_preview_status->setStyleSheet(QString());
    } else {
        ui->label_preview_status->setText(m_read.error);
        ui->label_preview_status->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    }
    ui->pushButton_import->setEnabled(m_read.ok());
    qCDebug(lcAddresses) << "preview as" << encoding << m_read.records.size() << m_read.error;
}

QList<GroupAddrData> ImportAddrLeader::previewRecords(const QList<GroupAddrData> &records)
{
    // Plain ASCII reads the same in every encoding offered: only a name with other bytes
    // shows whether the choice is right, so those come first, wherever they stand in the
    // file, and the rest in file order fills the preview.
    const auto plain = [](const GroupAddrData &record) {
        return std::all_of(record.name.cbegin(), record.name.cend(),
                           [](QChar c) { return c.unicode() < 0x80; });
    };
    QList<GroupAddrData> shown;
    for (const GroupAddrData &record : records) {
        // Example: the names "Hall", "Küche" and "Büro" put Küche and Büro ahead of Hall.
        if (shown.size() < PreviewRows && !plain(record))
            shown.append(record);
    }
    for (const GroupAddrData &record : records) {
        if (shown.size() < PreviewRows && plain(record))
            shown.append(record);
    }
    return shown;
}

void ImportAddrLeader::finish(const AddressListFile::Result &result)
{
    // An error gives a warning and a declined question gives nothing. Each path closes the window.
    if (!result.ok())
        Platform::messages().warning(this, tr("Import failed"), result.error);
    else if (replaceConfirmed(int(result.records.size())))
        emit eSetGroupAddrData(result.records);
    close();
}

bool ImportAddrLeader::replaceConfirmed(int fileRows)
{
    // An empty list is replaced without a question.
    if (m_listRows == 0)
        return true;
    Platform::Question question;
    question.title = tr("Replace the address list");
    question.text = tr("Importing \"%1\" replaces every address in the list with the addresses of the file, "
                       "also those typed in by hand.\n\nAddresses in the list: %2\nAddresses in the file: %3\n\n"
                       "Replace the list?")
                        .arg(QDir::toNativeSeparators(m_source.path))
                        .arg(m_listRows)
                        .arg(fileRows);
    question.buttonTexts = QStringList{tr("Replace"), tr("Keep the list")};
    question.warningIcon = true;
    return Platform::messages().ask(this, question) == Platform::Answer::Yes;
}
