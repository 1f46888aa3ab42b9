#include "platform/pad/Pads.h"

#include "diagnostics/Diagnostic.h"
#include "platform/language/Language.h"
#include "platform/pad/PadDispatch.h"
#include "platform/pad/PadMappings.h"
#include "platform/pad/PadModule.h"
#include "platform/pad/module/PadSource.h"
#include "platform/toolkit/Clock.h"
#include "platform/toolkit/Timer.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace platform {
namespace {

using paddevice::Control;
using paddevice::PadReport;

// The game's mapping of the standard layout; X, Guide, the stick clicks and
// the left trigger mean nothing.
std::optional<PadButton> buttonFor(Control control)
{
    switch (control) {
    case Control::A:
        return PadButton::A;
    case Control::B:
        return PadButton::B;
    case Control::Y:
    case Control::Start:
        return PadButton::Menu;
    case Control::LeftShoulder:
        return PadButton::LeftShoulder;
    case Control::RightShoulder:
    case Control::RightTrigger:
        return PadButton::RightShoulder;
    case Control::Back:
        return PadButton::Select;
    case Control::DPadUp:
    case Control::StickUp:
        return PadButton::Up;
    case Control::DPadDown:
    case Control::StickDown:
        return PadButton::Down;
    case Control::DPadLeft:
    case Control::StickLeft:
        return PadButton::Left;
    case Control::DPadRight:
    case Control::StickRight:
        return PadButton::Right;
    default:
        return std::nullopt;
    }
}

std::unique_ptr<paddevice::PadSource> loadSource(QString* why)
{
    const auto create = padModule().entry<paddevice::CreatePadSource>();
    if (!create) {
        *why = padModule().load().error;
        return nullptr;
    }
    std::unique_ptr<paddevice::PadSource> source(create());
    if (!source->open(why))
        return nullptr;
    return source;
}

} // namespace

Pads::Pads(QObject* parent)
    : QObject(parent), m_poll(new Timer(this, kPollMs)), m_repeat(new Timer(this, kFirstRepeatMs))
{
    watchActivation();
    connect(m_poll, &Timer::tick, this, &Pads::pollNow);
    connect(m_repeat, &Timer::tick, this, &Pads::repeatTicked);
    // Leaving the game for another program lets go of every button, as a
    // pad pulled out does: no skip goes on behind another window.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            releaseEverything();
    });
}

Pads::~Pads() = default;

QString Pads::moduleStatus()
{
    return padModule().status();
}

void Pads::startAfterFirstPaint(QWidget* window, const QString& mappingFile)
{
    m_mappingFile = mappingFile;
    m_waitingForPaint = window;
    window->installEventFilter(this);
}

bool Pads::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_waitingForPaint && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_waitingForPaint = nullptr;
        // After the paint has reached the screen, not inside it.
        QTimer::singleShot(0, this, [this] { start(m_mappingFile); });
    }
    return false;
}

bool Pads::start(const QString& mappingFile)
{
    if (m_source)
        return true;
    if (m_failed)
        return false;
    m_mappingFile = mappingFile;
    QString why;
    m_source = loadSource(&why);
    if (!m_source) {
        m_failed = true;
        diag::report({diag::Kind::PadModule,
                      platform::translate("pad", "game controllers cannot be used (%1); the keyboard and the mouse work as ever")
                          .arg(why)});
        return false;
    }
    addPlayerMappings(*m_source, m_mappingFile);
    // A pad plugged in shows as a new node in /dev/input (or as /dev/input
    // itself, for the first one): the watch wakes the game then and only
    // then.
    m_devices = new QFileSystemWatcher(this);
    watchDevices();
    connect(m_devices, &QFileSystemWatcher::directoryChanged, this, &Pads::devicesChanged);
    pollNow();
    emit started();
    return true;
}

int Pads::padCount() const
{
    return m_source ? m_source->padCount() : 0;
}

bool Pads::isPolling() const
{
    return m_poll->isEnabled();
}

int Pads::pollInterval() const
{
    return m_poll->isEnabled() ? m_poll->interval() : 0;
}

// /dev/input itself once it is there, /dev until then (the first pad makes
// the folder).
void Pads::watchDevices()
{
    const QString input = QStringLiteral("/dev/input");
    if (QDir(input).exists()) {
        if (!m_devices->directories().contains(input))
            m_devices->addPath(input);
    } else if (m_devices->directories().isEmpty()) {
        m_devices->addPath(QStringLiteral("/dev"));
    }
}

void Pads::devicesChanged()
{
    watchDevices();
    m_looksLeft = kLooksAfterChange;
    pollNow();
}

void Pads::pollNow()
{
    m_poll->stop();
    if (!m_source)
        return;
    const std::vector<PadReport> reports = m_source->poll();
    if (!reports.empty())
        m_inUseUntil = timeSource().nowMs() + kInUseMs;
    for (const PadReport& report : reports)
        handle(report);
    if (m_looksLeft > 0)
        --m_looksLeft;
    schedule();
    deliverPending();
}

// Looks while a pad is present, and for a while after /dev/input changed;
// sleeps otherwise.
void Pads::schedule()
{
    if (!m_source)
        return;
    if (m_source->padCount() > 0) {
        bool held = false;
        for (int holders : m_holders)
            held = held || holders > 0;
        const bool inUse = held || timeSource().nowMs() < m_inUseUntil;
        m_poll->setInterval(inUse ? kPollMs : kRestingPollMs);
        m_poll->start();
    } else if (m_looksLeft > 0) {
        m_poll->setInterval(kLookAfterChangeMs);
        m_poll->start();
    }
}

void Pads::handle(const PadReport& report)
{
    switch (report.kind) {
    case PadReport::Kind::Pressed:
    case PadReport::Kind::Released:
        if (const std::optional<PadButton> button = buttonFor(report.control))
            changeHolders(*button, report.kind == PadReport::Kind::Pressed ? 1 : -1);
        break;
    case PadReport::Kind::Unmapped:
        if (!m_unmappedSaid.contains(report.guid)) {
            m_unmappedSaid.insert(report.guid);
            diag::report({diag::Kind::PadUnmapped,
                          platform::translate("pad", "the game controller \"%1\" (%2) has no mapping and is not used; a mapping "
                                         "line for it in %3 makes it work")
                              .arg(platform::translate("pad", report.name.toUtf8().constData()), report.guid, m_mappingFile)});
        }
        break;
    case PadReport::Kind::Added:
    case PadReport::Kind::Removed:
        break;
    }
}

// Several pads are one: a button goes down with the first hold and comes up
// with the last.
void Pads::changeHolders(PadButton button, int by)
{
    int& holders = m_holders[size_t(button)];
    const int before = holders;
    holders = std::max(0, holders + by);
    if (before == 0 && holders > 0)
        pressed(button);
    else if (before > 0 && holders == 0)
        released(button);
}

void Pads::pressed(PadButton button)
{
    if (isDirection(button)) {
        m_repeating = button;
        m_repeatArmed = true;
        m_repeat->setInterval(kFirstRepeatMs);
        m_repeat->start();
    }
    m_pending.push_back({button, Delivery::Kind::Press});
}

void Pads::released(PadButton button)
{
    if (isDirection(button) && m_repeating == button && m_repeatArmed) {
        m_repeatArmed = false;
        m_repeat->stop();
    }
    m_pending.push_back({button, Delivery::Kind::Release});
}

// One at a time, in order. A press may open a modal window (A on the title
// menu's new game opens the game window) whose loop polls the pads again and
// delivers what comes meanwhile from here: the queue is the object's, so the
// presses and releases that came in the same poll are not held back until
// that window closes.
void Pads::deliverPending()
{
    while (!m_pending.empty()) {
        const Delivery next = m_pending.front();
        m_pending.pop_front();
        const size_t index = size_t(next.button);
        switch (next.kind) {
        case Delivery::Kind::Press:
        case Delivery::Kind::Repeat: {
            QWidget* window = padTarget();
            if (next.kind == Delivery::Kind::Press) {
                m_pressedIn[index] = window;
                m_delivered[index] = window != nullptr;
            }
            deliverPadPress(window, next.button, next.kind == Delivery::Kind::Repeat);
            break;
        }
        case Delivery::Kind::Release:
            if (!m_delivered[index])
                break;
            m_delivered[index] = false;
            deliverPadRelease(m_pressedIn[index], next.button);
            m_pressedIn[index] = nullptr;
            break;
        }
    }
}

void Pads::releaseEverything()
{
    m_repeatArmed = false;
    m_repeat->stop();
    for (size_t i = 0; i < m_delivered.size(); ++i)
        if (m_delivered[i])
            m_pending.push_back({PadButton(i), Delivery::Kind::Release});
    deliverPending();
}

void Pads::repeatTicked()
{
    m_repeat->stop();
    if (!m_repeatArmed || !isHeld(m_repeating))
        return;
    m_repeat->setInterval(kRepeatMs);
    m_repeat->start();
    m_pending.push_back({m_repeating, Delivery::Kind::Repeat});
    deliverPending();
}

} // namespace platform
