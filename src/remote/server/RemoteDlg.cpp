/*
 * Lets the operator switch the remote server on and off, set its port and reach, and see its
 * addresses, PIN and devices. The slots act on m_server, and showServer and showDevices read its
 * state back into the widgets, so the dialog keeps no copy of its own. Choices are stored as soon
 * as they are made, whether or not the server runs. m_updating is set while code changes the
 * widgets, so that the slots take it for no wish of the operator. The server is only referred to
 * and must outlive the dialog.
 */
#include "remote/server/RemoteDlg.h"

#include "prompter/Prompter.h"
#include "remote/server/QrCode.h"
#include "remote/server/RemoteServer.h"
#include "remote/server/RemoteSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

CRemoteDlg::CRemoteDlg(RemoteServer &server, QWidget *parent) : QDialog(parent), m_server(server)
{
    setWindowTitle(tr("Remote and Stage"));
    auto *layout = new QVBoxLayout(this);

    m_on = new QCheckBox(tr("&Remote and stage view on"), this);
    // Object names do not change with the language, so findChild can reach the widgets by them.
    m_on->setObjectName(QStringLiteral("on"));
    layout->addWidget(m_on);

    auto *form = new QFormLayout;
    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("port"));
    // Ports below 1024 usually need special rights; the upper end is the largest that fits the
    // quint16 in chosenOptions.
    m_port->setRange(1024, 65535);
    form->addRow(tr("&Port:"), m_port);
    // The two radio buttons exclude each other because they share a parent widget; moving one into
    // a box of its own would end that.
    m_thisPc = new QRadioButton(tr("This &PC only"), this);
    m_network = new QRadioButton(tr("The local &network"), this);
    m_network->setObjectName(QStringLiteral("network"));
    auto *reach = new QHBoxLayout;
    reach->addWidget(m_thisPc);
    reach->addWidget(m_network);
    reach->addStretch();
    form->addRow(tr("Listen on:"), reach);
    m_openStage = new QCheckBox(tr("Stage view and lower third without a PIN (they "
                                   "cannot control the show)"),
                                this);
    m_openStage->setObjectName(QStringLiteral("openStage"));
    form->addRow(QString(), m_openStage);
    layout->addLayout(form);

    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto *reachBox = new QGroupBox(tr("On a phone or tablet"), this);
    auto *reachLayout = new QHBoxLayout(reachBox);
    m_qr = new QLabel(reachBox);
    m_qr->setObjectName(QStringLiteral("qr"));
    reachLayout->addWidget(m_qr);
    auto *texts = new QVBoxLayout;
    m_addresses = new QLabel(reachBox);
    m_addresses->setObjectName(QStringLiteral("addresses"));
    m_addresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_addresses);
    m_pin = new QLabel(reachBox);
    m_pin->setObjectName(QStringLiteral("pin"));
    QFont big = m_pin->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    m_pin->setFont(big);
    m_pin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_pin);
    texts->addStretch();
    reachLayout->addLayout(texts, 1);
    layout->addWidget(reachBox);

    auto *devicesBox = new QGroupBox(tr("Paired devices"), this);
    auto *devicesLayout = new QHBoxLayout(devicesBox);
    m_devices = new QTreeWidget(devicesBox);
    m_devices->setObjectName(QStringLiteral("devices"));
    m_devices->setHeaderLabels({tr("Device"), tr("Address"), tr("Connections")});
    m_devices->setRootIsDecorated(false);
    // The device name takes the spare width instead of the last column.
    m_devices->header()->setStretchLastSection(false);
    m_devices->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    devicesLayout->addWidget(m_devices);
    m_drop = new QPushButton(tr("&Drop"), devicesBox);
    m_drop->setObjectName(QStringLiteral("drop"));
    devicesLayout->addWidget(m_drop, 0, Qt::AlignTop);
    layout->addWidget(devicesBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The stored choices, or those of the server already on.
    const RemoteServer::Options options =
        m_server.isRunning() ? m_server.options() : LoadRemoteOptions();
    m_updating = true;
    m_on->setChecked(m_server.isRunning());
    m_port->setValue(options.port);
    (options.network ? m_network : m_thisPc)->setChecked(true);
    m_openStage->setChecked(options.openStage);
    m_updating = false;

    // Connected only after the widgets have their first values, so opening the dialog neither
    // starts the server nor stores anything.
    connect(m_on, &QCheckBox::toggled, this, &CRemoteDlg::switchOnOff);
    // editingFinished comes on Enter or when the field loses the focus, so a port typed digit by
    // digit does not restart the server at each digit.
    connect(m_port, &QSpinBox::editingFinished, this, &CRemoteDlg::optionsChanged);
    // One button of the pair is enough: choosing either one toggles m_network, and connecting both
    // would run the slot twice.
    connect(m_network, &QRadioButton::toggled, this, &CRemoteDlg::optionsChanged);
    connect(m_openStage, &QCheckBox::toggled, this, &CRemoteDlg::optionsChanged);
    connect(m_drop, &QPushButton::clicked, this, &CRemoteDlg::dropSelected);
    connect(m_devices, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_drop->setEnabled(!m_devices->selectedItems().isEmpty()); });
    // Devices can pair or leave while the dialog is open.
    connect(&m_server, &RemoteServer::devicesChanged, this, &CRemoteDlg::showDevices);
    showServer();
}

RemoteServer::Options CRemoteDlg::chosenOptions() const
{
    RemoteServer::Options options;
    options.port = quint16(m_port->value());
    options.network = m_network->isChecked();
    options.openStage = m_openStage->isChecked();
    return options;
}

// Runs when the box is ticked or cleared, and is called by optionsChanged to start again with
// other options while the box is already ticked.
void CRemoteDlg::switchOnOff(bool on)
{
    if (m_updating) {
        return;
    }
    if (!on) {
        m_server.stop();
        showServer();
        return;
    }
    const RemoteServer::Options options = chosenOptions();
    // Stored before the start, so the choices are kept even when it fails.
    SaveRemoteOptions(options);
    QString error;
    if (!m_server.start(options, &error)) {
        // Clearing the tick fires toggled again; without the flag that would run the switch-off
        // branch in the middle of this call.
        m_updating = true;
        m_on->setChecked(false);
        m_updating = false;
        prompter().message(error, Prompter::Icon::Warning);
    }
    showServer();
}

void CRemoteDlg::optionsChanged()
{
    if (m_updating) {
        return;
    }
    const RemoteServer::Options options = chosenOptions();
    SaveRemoteOptions(options);
    // While the server is off, storing is enough: the next start reads the widgets.
    if (!m_server.isRunning()) {
        return;
    }
    const RemoteServer::Options running = m_server.options();
    // Also reached when the port field loses the focus unchanged. With the same port and reach
    // only the open stage choice can differ, and the running server takes that without a restart.
    if (running.port == options.port && running.network == options.network) {
        m_server.setOpenStage(options.openStage);
        return;
    }
    // Another port or reach: the server starts again, with a new PIN.
    switchOnOff(true);
}

// Shows the server as it is now, whatever led here. When it is off, the addresses, code and PIN
// are cleared, so none that no longer works stays on screen.
void CRemoteDlg::showServer()
{
    const bool on = m_server.isRunning();
    if (!on) {
        m_status->setText(tr("Off: no port is open."));
        m_addresses->clear();
        m_qr->clear();
        m_pin->clear();
    } else {
        const QStringList urls = m_server.addresses();
        m_status->setText(m_server.options().network
                              ? tr("On: phones on the church's network can open "
                                   "these addresses.")
                              : tr("On for this PC only: choose the local network "
                                   "for phones."));
        // Relies on each address ending in a slash: the page names are put straight behind it.
        QStringList lines;
        for (const QString &url : urls) {
            lines << url + QStringLiteral("remote   ") + url + QStringLiteral("stage");
        }
        m_addresses->setText(lines.join(QLatin1Char('\n')));
        // Codes the remote page of the first address; first() needs the list to hold at least one.
        // A text too long for a code gives a null image, which leaves the label empty.
        const QImage qr = QrCodeImage(urls.first() + QStringLiteral("remote"), 4);
        m_qr->setPixmap(QPixmap::fromImage(qr));
        m_pin->setText(QStringLiteral("PIN %1").arg(m_server.pin()));
    }
    showDevices();
}

// Builds the list anew from the server, which also loses the selection; so Drop is switched off
// again at the end until a row is chosen.
void CRemoteDlg::showDevices()
{
    m_devices->clear();
    for (const RemoteServer::DeviceInfo &device : m_server.devices()) {
        // Given the tree as parent, the item adds itself to it and is deleted by it.
        auto *item = new QTreeWidgetItem(
            m_devices, {device.name, device.address, QString::number(device.connections)});
        // dropSelected goes by this id, since two devices may have the same name and address.
        item->setData(0, Qt::UserRole, device.id);
    }
    m_drop->setEnabled(!m_devices->selectedItems().isEmpty());
}

void CRemoteDlg::dropSelected()
{
    // The tree's default mode selects one row at most. The id is copied out before the call,
    // because a devicesChanged during it would rebuild the list and delete the item.
    const QList<QTreeWidgetItem *> selected = m_devices->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        m_server.dropDevice(item->data(0, Qt::UserRole).toString());
    }
    showDevices();
}
