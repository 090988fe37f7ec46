#pragma once

#include "addresses/addresslistfile.h"

#include <QWidget>

namespace Ui {
class ImportAddrLeader;
}

// The small window that asks which kind of file the address list is imported from: an ETS
// export (.esf) or the tool's own list (.addr). A file in UTF-8 is read at once. Any other
// file came from a Windows code page that it does not name: the window then offers the
// encodings, starting with the one the interface language suggests, and shows rows as they
// read in the chosen one, those with names beyond ASCII first, so a wrong choice is seen
// before anything lands in the list. A file read without fault replaces the whole list, after a question when the
// list shows rows; any fault is one message and leaves the list as it was. The window
// closes once a file is imported or refused, on Cancel or Escape, and deletes itself.
class ImportAddrLeader : public QWidget
{
    Q_OBJECT

public:
    // The rows shown under the encoding choice.
    static constexpr int PreviewRows = 5;

    explicit ImportAddrLeader(QWidget *parent = nullptr);
    ~ImportAddrLeader() override;

    // How many rows the list shows: an import onto rows asks before it replaces them.
    void setListRows(int rows);

    // The records the preview shows, at most PreviewRows: those whose names hold other
    // characters than ASCII first, then the others, each in file order.
    static QList<GroupAddrData> previewRecords(const QList<GroupAddrData> &records);

signals:
    void eSetGroupAddrData(QList<GroupAddrData> list);

private slots:
    void on_pushButton_import_esf_clicked();
    void on_pushButton_import_addr_clicked();
    void on_pushButton_import_clicked();
    void on_pushButton_cancel_clicked();

private:
    void importFile(AddressListFile::Format format, const QString &caption, const QString &filter);
    void offerEncodings();
    void preview();
    void finish(const AddressListFile::Result &result);
    bool replaceConfirmed(int fileRows);

    Ui::ImportAddrLeader *ui;
    int m_listRows = 0;
    AddressListFile::Format m_format = AddressListFile::Format::Esf;
    AddressListFile::Source m_source;
    AddressListFile::Result m_read;
};
