#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// The remote's pairing: a six-digit PIN shown on the operator's screen only,
// traded for a per-device token (128 random bits, kept in memory only). Five
// wrong PINs from one address within a minute lock that address out for a
// minute. Each device may send at most ten commands a second.
class Pairing
{
public:
    static constexpr int kPinDigits = 6;
    static constexpr int kWrongPinsAllowed = 5;
    static constexpr qint64 kLockWindowMs = 60'000;
    static constexpr qint64 kLockOutMs = 60'000;
    static constexpr int kCommandsPerSecond = 10;
    static constexpr int kMaxDevices = 64;
    static constexpr int kMaxDeviceName = 60;

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;
    explicit Pairing(Clock clock = {});

    // A new PIN; every token, device and lock-out forgotten.
    void renew();
    QString pin() const { return m_pin; }

    struct Outcome
    {
        enum Kind
        {
            Paired,
            WrongPin,
            LockedOut,
            TooManyDevices
        } kind = WrongPin;
        QString token;             // Paired
        int retryAfterSeconds = 0; // LockedOut
    };
    // A device at address offers pin; deviceName is what the operator sees.
    Outcome pair(const QString &address, const QString &pin, const QString &deviceName);

    struct Device
    {
        QString id; // what the operator's list and its Drop button go by
        QString name;
        QString address;
        QString token;
        // Commands allowed now, refilled at kCommandsPerSecond.
        double allowance = kCommandsPerSecond;
        qint64 lastRefill = 0;
    };
    // The device holding this token, nullptr for none. Compares every token
    // in time that does not depend on where they differ.
    const Device *deviceOf(const QString &token) const;
    QList<Device> devices() const { return m_devices; }
    // Forgets the device; its token no longer works. False when unknown.
    bool drop(const QString &id);
    // Whether the device may run one more command now (and counts it).
    bool allowCommand(const QString &token);

    // Equal texts, in time that depends only on their lengths.
    static bool sameText(const QString &a, const QString &b);

private:
    struct Attempts
    {
        QList<qint64> wrong; // times of the wrong PINs inside the window
        qint64 lockedUntil = 0;
    };
    qint64 now() const;
    void forgetOldAttempts(qint64 time);

    Clock m_clock;
    QString m_pin;
    QList<Device> m_devices;
    QHash<QString, Attempts> m_attempts; // by address
};
