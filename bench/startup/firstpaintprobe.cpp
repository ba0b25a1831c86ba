// SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the program and into the bare window to see, from inside, what
// the start-up and memory benchmarks measure. It is started by Qt itself
// (Q_COREAPP_STARTUP_FUNCTION), so neither program's own code changes.
//
// ONDAVAL_PROBE=startup  print "painted <CLOCK_MONOTONIC ns>" once the first
//                        window has been painted, and exit
// ONDAVAL_PROBE=memory   after that first paint, click through every screen
//                        there is (title, menu, each demonstration and back,
//                        and from the menu back to the title),
//                        or show each window of a bare program once, then
//                        print "peak <VmHWM KiB>" and exit
// ONDAVAL_PROBE=switch   after that first paint, change screens 301 times
//                        between the menu and the sum (Return on their
//                        buttons), or between two windows of a bare program
//                        (hide one, show the other), then print "change <ns>",
//                        the median time from the key to the next screen's
//                        first painted frame, and exit
// ONDAVAL_PROBE=classroom  the same tour; print
//                        "ready" and go on running, as a student's copy does,
//                        for its memory to be read from outside
#include "probetour.h"
#include "processmemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace {

enum class ProbeMode { Startup, Memory, Switch, Classroom };

// Enough changes in one run for its median to hold still between runs.
constexpr int changeCount = 301;

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class Probe : public QObject {
public:
    explicit Probe(ProbeMode mode) : mode_(mode) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow())
            return false;
        painted_.insert(widget);
        if (!started_) {
            started_ = true;
            // Queued, so that it runs once this paint has reached the screen.
            QTimer::singleShot(0, this, [this] { firstPaintDone(); });
        }
        return false;
    }

private:
    void firstPaintDone()
    {
        if (mode_ == ProbeMode::Startup) {
            std::printf("painted %lld\n", nowNs());
            std::fflush(stdout);
            std::_Exit(0);
        }
        if (mode_ == ProbeMode::Switch) {
            std::printf("change %lld\n", timeChanges());
            std::fflush(stdout);
            std::_Exit(0);
        }
        // Every screen once, as the program's tour goes; a bare program shows
        // each of its other windows once in turn instead.
        const QStringList tour = tourScreens();
        if (tour.isEmpty())
            showEachWindowInTurn();
        for (const QString &screen : tour)
            if (!click(buttonOpening(screen)))
                break;
        if (mode_ == ProbeMode::Classroom) {
            std::printf("ready\n");
            std::fflush(stdout);
            return;
        }
        std::printf("peak %ld\n", processStatusKiB("VmHWM"));
        std::fflush(stdout);
        std::_Exit(0);
    }

    // The median of 301 changes of screen, each from the key (or the hide) to
    // the next window's first paint, which reaches the display before the
    // paint's own processEvents returns.
    long long timeChanges()
    {
        std::vector<long long> times;
        const QStringList between = changeScreens();
        if (!between.isEmpty() && click(buttonOpening(between.front()))) {
            for (int n = 0; n < changeCount; ++n) {
                QAbstractButton *button = buttonOpening(between[(n + 1) % 2]);
                if (!button)
                    return -1;
                painted_.clear();
                const long long start = nowNs();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(button, &press);
                QCoreApplication::sendEvent(button, &release);
                waitForPaint();
                times.push_back(nowNs() - start);
            }
        } else {
            const QList<QWidget *> windows = QApplication::topLevelWidgets();
            QWidget *shown = nullptr, *other = nullptr;
            for (QWidget *window : windows)
                (window->isVisible() ? shown : other) = window;
            for (int n = 0; n < changeCount && shown && other; ++n) {
                painted_.clear();
                const long long start = nowNs();
                shown->hide();
                other->show();
                waitForPaint();
                times.push_back(nowNs() - start);
                std::swap(shown, other);
            }
        }
        if (times.empty())
            return -1;
        std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2),
                         times.end());
        return times[times.size() / 2];
    }

    // Clicks the button and waits for the window it leads to to be painted.
    bool click(QAbstractButton *button)
    {
        if (!button)
            return false;
        painted_.clear();
        button->click();
        waitForPaint();
        return true;
    }

    void showEachWindowInTurn()
    {
        QWidget *shown = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown = window;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() || !shown)
                continue;
            painted_.clear();
            shown->hide();
            window->show();
            waitForPaint();
            shown = window;
        }
    }

    void waitForPaint()
    {
        QElapsedTimer waited;
        waited.start();
        while (painted_.empty() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    ProbeMode mode_;
    bool started_ = false;
    std::set<QWidget *> painted_;
};

void installProbe()
{
    const QByteArray mode = qgetenv("ONDAVAL_PROBE");
    ProbeMode probeMode;
    if (mode == "startup")
        probeMode = ProbeMode::Startup;
    else if (mode == "memory")
        probeMode = ProbeMode::Memory;
    else if (mode == "switch")
        probeMode = ProbeMode::Switch;
    else if (mode == "classroom")
        probeMode = ProbeMode::Classroom;
    else
        return;
    auto *probe = new Probe(probeMode);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
