#pragma once

#include "remote/server/RemoteServer.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;

// Tools > Remote and Stage: switches the server on and off, sets its port
// and reach, shows the addresses with a QR code and the PIN, and lists the
// paired devices with a button to drop each.
class CRemoteDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CRemoteDlg(RemoteServer &server, QWidget *parent = nullptr);

    QCheckBox *onBox() const { return m_on; }
    QSpinBox *portBox() const { return m_port; }
    QRadioButton *networkButton() const { return m_network; }
    QCheckBox *openStageBox() const { return m_openStage; }
    QLabel *pinLabel() const { return m_pin; }
    QLabel *addressLabel() const { return m_addresses; }
    QLabel *qrLabel() const { return m_qr; }
    QTreeWidget *deviceList() const { return m_devices; }
    QPushButton *dropButton() const { return m_drop; }

private:
    RemoteServer::Options chosenOptions() const;
    void switchOnOff(bool on);
    void optionsChanged();
    void showServer();
    void showDevices();
    void dropSelected();

    RemoteServer &m_server;
    QCheckBox *m_on;
    QSpinBox *m_port;
    QRadioButton *m_thisPc;
    QRadioButton *m_network;
    QCheckBox *m_openStage;
    QLabel *m_status;
    QLabel *m_addresses;
    QLabel *m_qr;
    QLabel *m_pin;
    QTreeWidget *m_devices;
    QPushButton *m_drop;
    bool m_updating = false;
};
