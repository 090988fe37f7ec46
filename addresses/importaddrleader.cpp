#include "addresses/importaddrleader.h"
#include "ui_importaddrleader.h"

#include "platform/logging.h"
#include "platform/platform.h"

ImportAddrLeader::ImportAddrLeader(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImportAddrLeader)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

ImportAddrLeader::~ImportAddrLeader()
{
    delete ui;
}

void ImportAddrLeader::on_pushButton_import_esf_clicked()
{
    importFile(tr("Open file (.esf)"), tr("ETS address exports (*.esf)"), AddressListFile::readEsf);
}

void ImportAddrLeader::on_pushButton_import_addr_clicked()
{
    importFile(tr("Open file (.addr)"), tr("Address lists (*.addr)"), AddressListFile::readAddr);
}

void ImportAddrLeader::on_pushButton_cancel_clicked()
{
    close();
}

void ImportAddrLeader::importFile(const QString &caption, const QString &filter, Reader read)
{
    const QString path = Platform::fileDialogs().openFileName(nullptr, caption, QString(), filter);
    qCDebug(lcAddresses) << "file name" << path;
    if (!path.isEmpty()) {
        const AddressListFile::Result result = read(path);
        if (result.ok())
            emit eSetGroupAddrData(result.records);
        else
            Platform::messages().warning(this, tr("Import failed"), result.error);
    }
    close();
}
