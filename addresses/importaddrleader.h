#pragma once

#include "addresses/addresslistfile.h"

#include <QWidget>

namespace Ui {
class ImportAddrLeader;
}

// The small window that asks which kind of file the address list is imported from: an ETS
// export (.esf) or the tool's own list (.addr). A file read without fault replaces the whole
// list; any fault is one message and leaves the list as it was. The window closes after
// any button and deletes itself.
class ImportAddrLeader : public QWidget
{
    Q_OBJECT

public:
    explicit ImportAddrLeader(QWidget *parent = nullptr);
    ~ImportAddrLeader() override;

signals:
    void eSetGroupAddrData(QList<GroupAddrData> list);

private slots:
    void on_pushButton_import_esf_clicked();
    void on_pushButton_import_addr_clicked();
    void on_pushButton_cancel_clicked();

private:
    using Reader = AddressListFile::Result (*)(const QString &path);
    void importFile(const QString &caption, const QString &filter, Reader read);

    Ui::ImportAddrLeader *ui;
};
