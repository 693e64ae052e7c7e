/*
 * Trades the PIN for device tokens and limits wrong PINs by address and commands by device. pair
 * checks the lock-out, then the PIN, then the room for one more device; the token it gives out is
 * what deviceOf and allowCommand look up later. Lock-outs, windows and refills all read the same
 * millisecond clock. There is no locking, so calls from several threads must be kept apart by the
 * caller.
 */
#include "remote/server/Pairing.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

namespace {

// Each word is 32 random bits written as 8 digits with leading zeros, so randomHex(2) is 16 digits
// long.
QString randomHex(int words)
{
    QString hex;
    for (int i = 0; i < words; ++i) {
        hex += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16,
                                        QLatin1Char('0'));
    }
    return hex;
}

// Addresses remembered for their wrong PINs at most; beyond it the oldest
// quiet ones go first, so a flood of addresses cannot grow memory.
constexpr int kMaxAddresses = 4096;

} // namespace

Pairing::Pairing(Clock clock) : m_clock(std::move(clock))
{
    if (!m_clock) {
        // Shared because a std::function must be copyable; the lambda keeps the timer alive.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        m_clock = [timer] { return timer->elapsed(); };
    }
    renew();
}

qint64 Pairing::now() const
{
    return m_clock();
}

void Pairing::renew()
{
    // bounded leaves out its upper end, so the PIN runs from 000000 to 999999; 42 becomes
    // "000042".
    m_pin = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1'000'000), kPinDigits, 10,
                                     QLatin1Char('0'));
    m_devices.clear();
    m_attempts.clear();
}

bool Pairing::sameText(const QString &a, const QString &b)
{
    const qsizetype n = qMax(a.size(), b.size());
    // Starting with the lengths keeps a text from equalling the same text with zero characters at
    // its end, which the padding below would match.
    unsigned difference = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = i < a.size() ? a.at(i).unicode() : 0;
        const char16_t y = i < b.size() ? b.at(i).unicode() : 0;
        difference |= unsigned(x ^ y);
    }
    return difference == 0;
}

void Pairing::forgetOldAttempts(qint64 time)
{
    for (auto it = m_attempts.begin(); it != m_attempts.end();) {
        Attempts &a = it.value();
        a.wrong.removeIf([&](qint64 t) { return time - t >= kLockWindowMs; });
        // A lock-out empties the list of wrong PINs, so lockedUntil alone keeps a locked address
        // remembered.
        if (a.wrong.isEmpty() && a.lockedUntil <= time) {
            it = m_attempts.erase(it);
        } else {
            ++it;
        }
    }
}

Pairing::Outcome Pairing::pair(const QString &address, const QString &pin,
                               const QString &deviceName)
{
    const qint64 time = now();
    // Must come before the find: erasing could make its iterator invalid.
    forgetOldAttempts(time);
    auto found = m_attempts.find(address);
    if (found != m_attempts.end() && found->lockedUntil > time) {
        Outcome out;
        out.kind = Outcome::LockedOut;
        // Rounded up, so the wait told is at least a second: 1 ms left gives 1, 1001 ms give 2.
        out.retryAfterSeconds = int((found->lockedUntil - time + 999) / 1000);
        return out;
    }
    if (!sameText(pin, m_pin)) {
        if (found == m_attempts.end()) {
            if (m_attempts.size() >= kMaxAddresses) {
                // Full of addresses still inside their window: the new one
                // is locked out at once rather than forgotten.
                Outcome out;
                out.kind = Outcome::LockedOut;
                out.retryAfterSeconds = int(kLockOutMs / 1000);
                return out;
            }
            found = m_attempts.insert(address, Attempts{});
        }
        found->wrong.append(time);
        // The fifth wrong PIN sets the lock but is still answered as WrongPin; LockedOut comes
        // from the next try on, even with the right PIN.
        if (found->wrong.size() >= kWrongPinsAllowed) {
            found->wrong.clear();
            found->lockedUntil = time + kLockOutMs;
        }
        return Outcome{};
    }
    // Tested after the PIN, so only a sender who knows it learns that the list is full.
    if (m_devices.size() >= kMaxDevices) {
        Outcome out;
        out.kind = Outcome::TooManyDevices;
        return out;
    }
    Device device;
    device.id = randomHex(2);
    QString name;
    // simplified makes line breaks and tabs single spaces; what else cannot be printed is dropped
    // before the name is cut to length.
    for (const QChar c : deviceName.simplified()) {
        if (c.isPrint()) {
            name += c;
        }
    }
    device.name = name.left(kMaxDeviceName);
    device.address = address;
    device.token = randomHex(4); // 128 bits
    device.lastRefill = time;
    m_devices.append(device);
    Outcome out;
    out.kind = Outcome::Paired;
    out.token = device.token;
    return out;
}

// Goes through the whole list even after a match, so the time does not tell the device's place.
// The pointer leads into m_devices and holds only until that list changes.
const Pairing::Device *Pairing::deviceOf(const QString &token) const
{
    const Device *match = nullptr;
    for (const Device &device : m_devices) {
        if (sameText(device.token, token)) {
            match = &device;
        }
    }
    return match;
}

bool Pairing::drop(const QString &id)
{
    return m_devices.removeIf([&](const Device &d) { return d.id == id; }) > 0;
}

bool Pairing::allowCommand(const QString &token)
{
    for (Device &device : m_devices) {
        if (!sameText(device.token, token)) {
            continue;
        }
        const qint64 time = now();
        // Refills by the time passed: 250 ms add 250 * 10 / 1000 = 2.5 commands. The cap of 10
        // allows a burst of ten after a pause, but no more.
        device.allowance =
            qMin<double>(kCommandsPerSecond, device.allowance + double(time - device.lastRefill) *
                                                                    kCommandsPerSecond / 1000.0);
        // Set on a refusal too; the part of a command earned so far stays in allowance.
        device.lastRefill = time;
        if (device.allowance < 1.0) {
            return false;
        }
        device.allowance -= 1.0;
        return true;
    }
    return false;
}
