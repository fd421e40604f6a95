#pragma once

// Running the real mivora binary as a user would, but shut in: its own
// virtual X server with a tray, its own HOME and XDG folders, no session bus
// or sound server of the caller's, and a private mount namespace in which the
// system trust store holds only the test's certificate authority and every
// name but localhost resolves nowhere. Certificate checks stay on: the test's
// server is trusted because, for this one process, its CA is the system's.
// Used by the end-to-end test and the footprint benchmark (no GoogleTest here).

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace Sandbox {

inline bool hasProgram(const QString &name) { return !QStandardPaths::findExecutable(name).isEmpty(); }

// Xvfb with an XEmbed tray of its own; stopped with the object.
class XServer {
public:
    // With `withTray` false the tray comes later (startTray), as a panel that starts after the program.
    bool start(QString *error, bool withTray = true)
    {
        if (!hasProgram(QStringLiteral("Xvfb")) || !hasProgram(QStringLiteral("trayer"))) {
            *error = QStringLiteral("Xvfb or trayer is not installed");
            return false;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            *error = QStringLiteral("no pipe");
            return false;
        }
        // Xvfb writes its display number to the descriptor it is given.
        xvfb_.setChildProcessModifier([fd = fds[1]] { ::dup2(fd, 3); });
        xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb_.setStandardOutputFile(QProcess::nullDevice());
        xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("3"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ::close(fds[1]);
        QByteArray number;
        char c;
        pollfd ready{fds[0], POLLIN, 0};
        while (::poll(&ready, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number.append(c);
        ::close(fds[0]);
        if (!xvfb_.waitForStarted(10000) || number.isEmpty()) {
            *error = QStringLiteral("Xvfb did not start");
            return false;
        }
        display_ = QStringLiteral(":") + QString::fromLatin1(number);
        return !withTray || startTray();
    }
    bool startTray()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        trayer_.setProcessEnvironment(env);
        trayer_.setStandardOutputFile(QProcess::nullDevice());
        trayer_.setStandardErrorFile(QProcess::nullDevice());
        trayer_.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                                 QStringLiteral("right"), QStringLiteral("--widthtype"),
                                                 QStringLiteral("request"), QStringLiteral("--height"),
                                                 QStringLiteral("24")});
        return trayer_.waitForStarted(10000);
    }
    ~XServer()
    {
        for (QProcess *p : {&trayer_, &xvfb_}) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill(), p->waitForFinished(2000);
        }
    }
    const QString &display() const { return display_; }

private:
    QProcess xvfb_;
    QProcess trayer_;
    QString display_;
};

// Reads what is on a display: countdown panels, the tray icon, the picture.
class XProbe {
public:
    explicit XProbe(const QString &display)
    {
        conn_ = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(conn_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        desktopAtom_ = atom("_NET_WM_DESKTOP");
        pidAtom_ = atom("_NET_WM_PID");
    }
    ~XProbe() { xcb_disconnect(conn_); }
    XProbe(const XProbe &) = delete;
    XProbe &operator=(const XProbe &) = delete;

    bool ok() const { return !xcb_connection_has_error(conn_); }

    // Shown top-level windows placed on every desktop: the countdown panels.
    QList<QRect> countdownPanels()
    {
        QList<QRect> found;
        for (const xcb_window_t w : children(root_)) {
            if (!isViewable(w) || cardinal(w, desktopAtom_) != std::optional<quint32>(0xFFFFFFFFu))
                continue;
            if (auto g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr)) {
                found.append(QRect(g->x, g->y, g->width, g->height));
                std::free(g);
            }
        }
        return found;
    }

    // A shown window of the process embedded in another one: its tray icon docked.
    bool hasDockedWindowOf(qint64 pid)
    {
        for (const xcb_window_t top : children(root_))
            if (hasWindowOf(top, pid, 1))
                return true;
        return false;
    }

    // The docked tray icon of the process: its window and where it is on the screen.
    std::optional<std::pair<xcb_window_t, QRect>> dockedIconOf(qint64 pid)
    {
        for (const xcb_window_t top : children(root_))
            for (const xcb_window_t w : windowsOf(top, pid, 1))
                return std::make_pair(w, screenGeometry(w));
        return std::nullopt;
    }

    // Shown top-level windows of the process (not docked ones), on the screen.
    QList<QRect> shownTopLevelsOf(qint64 pid)
    {
        QList<QRect> found;
        for (const xcb_window_t w : children(root_))
            if (isViewable(w) && cardinal(w, pidAtom_) == std::optional<quint32>(quint32(pid)))
                found.append(screenGeometry(w));
        return found;
    }

    // A click (left by default) in the middle of a window, as the server would deliver it.
    void click(xcb_window_t window, uint8_t button = 1)
    {
        const QRect g = screenGeometry(window);
        for (const uint8_t type : {uint8_t(XCB_BUTTON_PRESS), uint8_t(XCB_BUTTON_RELEASE)}) {
            xcb_button_press_event_t e{};
            e.response_type = type;
            e.detail = button;
            e.root = root_;
            e.event = window;
            e.child = XCB_NONE;
            e.event_x = int16_t(g.width() / 2);
            e.event_y = int16_t(g.height() / 2);
            e.root_x = int16_t(g.center().x());
            e.root_y = int16_t(g.center().y());
            e.same_screen = 1;
            e.state = type == XCB_BUTTON_RELEASE ? uint16_t(XCB_BUTTON_MASK_1 << (button - 1)) : 0;
            xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char *>(&e));
        }
        xcb_flush(conn_);
    }

    // A key pressed and released in a window (9 is Esc in the server's default map).
    void pressKey(xcb_window_t window, uint8_t keycode)
    {
        for (const uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t e{};
            e.response_type = type;
            e.detail = keycode;
            e.root = root_;
            e.event = window;
            e.same_screen = 1;
            xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                           reinterpret_cast<const char *>(&e));
        }
        xcb_flush(conn_);
    }

    // Asks a window to close, as a window manager's close button does.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&e));
        xcb_flush(conn_);
    }

    // The first shown top-level window of the process.
    std::optional<xcb_window_t> shownTopLevelWindowOf(qint64 pid)
    {
        for (const xcb_window_t w : children(root_))
            if (isViewable(w) && cardinal(w, pidAtom_) == std::optional<quint32>(quint32(pid)))
                return w;
        return std::nullopt;
    }

    QImage grab()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        auto *reply = xcb_get_image_reply(conn_,
                                          xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                                        screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                          nullptr);
        if (!reply)
            return {};
        const int w = screen->width_in_pixels;
        const int h = screen->height_in_pixels;
        QImage image;
        if (xcb_get_image_data_length(reply) >= w * h * 4)
            image = QImage(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32).copy();
        std::free(reply);
        return image;
    }

private:
    // Made when missing: a fresh server knows no window-manager atoms until a client sets one.
    xcb_atom_t atom(const char *name)
    {
        auto *r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    QList<xcb_window_t> children(xcb_window_t w)
    {
        QList<xcb_window_t> out;
        if (auto *r = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr)) {
            const xcb_window_t *c = xcb_query_tree_children(r);
            for (int i = 0; i < xcb_query_tree_children_length(r); ++i)
                out.append(c[i]);
            std::free(r);
        }
        return out;
    }
    bool isViewable(xcb_window_t w)
    {
        auto *a = xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return viewable;
    }
    std::optional<quint32> cardinal(xcb_window_t w, xcb_atom_t property)
    {
        auto *p = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, property, XCB_ATOM_CARDINAL, 0, 1),
                                         nullptr);
        std::optional<quint32> value;
        if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
            value = *static_cast<const quint32 *>(xcb_get_property_value(p));
        std::free(p);
        return value;
    }
    QList<xcb_window_t> windowsOf(xcb_window_t w, qint64 pid, int depth)
    {
        QList<xcb_window_t> found;
        if (depth > 6)
            return found;
        for (const xcb_window_t c : children(w)) {
            if (cardinal(c, pidAtom_) == std::optional<quint32>(quint32(pid)) && isViewable(c))
                found.append(c);
            found += windowsOf(c, pid, depth + 1);
        }
        return found;
    }
    QRect screenGeometry(xcb_window_t w)
    {
        QRect r;
        if (auto *g = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr)) {
            r = QRect(0, 0, g->width, g->height);
            std::free(g);
        }
        if (auto *t = xcb_translate_coordinates_reply(conn_, xcb_translate_coordinates(conn_, w, root_, 0, 0), nullptr)) {
            r.moveTo(t->dst_x, t->dst_y);
            std::free(t);
        }
        return r;
    }
    bool hasWindowOf(xcb_window_t w, qint64 pid, int depth)
    {
        if (depth > 6)
            return false;
        for (const xcb_window_t c : children(w)) {
            if (cardinal(c, pidAtom_) == std::optional<quint32>(quint32(pid)) && isViewable(c))
                return true;
            if (hasWindowOf(c, pid, depth + 1))
                return true;
        }
        return false;
    }

    xcb_connection_t *conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t desktopAtom_ = XCB_ATOM_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// The folders, files and commands of one sandboxed run below `root`.
struct Home {
    QString root;

    QString path(const QString &sub) const { return root + QLatin1Char('/') + sub; }

    // Makes the folders and a preferences file with the given values
    // (already in the store's typed form, e.g. {"int":"10"}).
    bool prepare(const QByteArray &valuesJson) const
    {
        for (const char *sub : {"home", "config/mivora", "data/applications", "cache", "state", "runtime", "certs", "etc"})
            if (!QDir().mkpath(path(QString::fromLatin1(sub))))
                return false;
        QFile::setPermissions(path(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return write(QStringLiteral("config/mivora/preferences.json"),
                     "{\"format\":\"mivora-preferences\",\"version\":1,\"values\":" + valuesJson + "}");
    }

    bool write(const QString &sub, const QByteArray &bytes) const
    {
        QFile f(path(sub));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // The CA becomes the only entry of the trust store the program sees.
    bool trust(const QByteArray &caPem) const
    {
        if (!write(QStringLiteral("certs/mivora-test-ca.pem"), caPem))
            return false;
        QProcess rehash;
        rehash.start(QStringLiteral("openssl"), {QStringLiteral("rehash"), path(QStringLiteral("certs"))});
        return rehash.waitForFinished(30000) && rehash.exitCode() == 0;
    }

    // A browser that only writes down what it was asked to open, reached by
    // xdg-open as the user's default handler of web addresses and as BROWSER.
    bool installRecordingBrowser() const
    {
        const QString script = path(QStringLiteral("browser.sh"));
        const QByteArray record = path(QStringLiteral("opened.txt")).toLocal8Bit();
        if (!write(QStringLiteral("browser.sh"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record + "'\n"))
            return false;
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return write(QStringLiteral("data/applications/mivora-test-browser.desktop"),
                     "[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" + script.toLocal8Bit() +
                         " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n") &&
               write(QStringLiteral("config/mimeapps.list"),
                     "[Default Applications]\nx-scheme-handler/http=mivora-test-browser.desktop\n"
                     "x-scheme-handler/https=mivora-test-browser.desktop\n");
    }

    QStringList opened() const
    {
        QFile f(path(QStringLiteral("opened.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QProcessEnvironment environment(const QString &display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("XDG_CURRENT_DESKTOP"),
                                    QStringLiteral("DESKTOP_SESSION"), QStringLiteral("QT_QPA_PLATFORM"),
                                    QStringLiteral("SESSION_MANAGER"), QStringLiteral("XAUTHORITY")})
            env.remove(name);
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), path(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        // No bus and no sound server of the caller's, and none started on demand.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + path(QStringLiteral("no-pulse")));
        env.insert(QStringLiteral("BROWSER"), path(QStringLiteral("browser.sh")));
        env.insert(QStringLiteral("MIVORA_LOG_STDERR"), QStringLiteral("1"));
        return env;
    }

    // Shuts whatever `process` starts in: a private mount namespace (in a user namespace that maps the
    // caller to root, unless it is root) with the test's trust store, hosts and resolver bound over the
    // system's. Done between fork and exec with plain system calls, so the program keeps the pid QProcess
    // reports and its start is not charged with starting unshare(1), a shell and three mount(1)s.
    void shutIn(QProcess &process) const
    {
        struct Plan {
            bool mapUser = ::geteuid() != 0;
            QByteArray uidMap = "0 " + QByteArray::number(::geteuid()) + " 1\n";
            QByteArray gidMap = "0 " + QByteArray::number(::getegid()) + " 1\n";
            QByteArray certs, hosts, resolver;
        };
        auto plan = std::make_shared<Plan>();
        plan->certs = QFile::encodeName(path(QStringLiteral("certs")));
        plan->hosts = QFile::encodeName(path(QStringLiteral("etc/hosts")));
        plan->resolver = QFile::encodeName(path(QStringLiteral("etc/resolv.conf")));
        // In the child: nothing here may allocate or take a lock.
        process.setChildProcessModifier([plan] {
            const auto fail = [](const char *what) {
                const char *reason = ::strerrordesc_np(errno);
                [[maybe_unused]] ssize_t n = ::write(2, "sandbox: ", 9);
                n = ::write(2, what, std::strlen(what));
                n = ::write(2, ": ", 2);
                n = ::write(2, reason, std::strlen(reason));
                n = ::write(2, "\n", 1);
                ::_exit(126);
            };
            const auto writeFile = [](const char *file, const char *text) {
                const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
                const ssize_t length = ssize_t(std::strlen(text));
                const bool ok = fd >= 0 && ::write(fd, text, size_t(length)) == length;
                if (fd >= 0)
                    ::close(fd);
                return ok;
            };
            if (::unshare(CLONE_NEWNS | (plan->mapUser ? CLONE_NEWUSER : 0)) != 0)
                fail("unshare");
            if (plan->mapUser && (!writeFile("/proc/self/setgroups", "deny") ||
                                  !writeFile("/proc/self/uid_map", plan->uidMap.constData()) ||
                                  !writeFile("/proc/self/gid_map", plan->gidMap.constData())))
                fail("map the user to root");
            if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                fail("make the mounts private");
            if (::mount(plan->certs.constData(), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) != 0)
                fail("/etc/ssl/certs");
            if (::mount(plan->hosts.constData(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0)
                fail("/etc/hosts");
            if (::access("/etc/resolv.conf", F_OK) == 0 &&
                ::mount(plan->resolver.constData(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
                fail("/etc/resolv.conf");
        });
    }

    // Starts the program inside the sandbox on `display`, its output going to
    // mivora.out and its log appended to mivora.log.
    bool launch(QProcess &process, const QString &display, const QString &program,
                const QStringList &args = {}) const
    {
        process.setProcessEnvironment(environment(display));
        process.setStandardOutputFile(path(QStringLiteral("mivora.out")), QIODevice::Append);
        process.setStandardErrorFile(path(QStringLiteral("mivora.log")), QIODevice::Append);
        shutIn(process);
        process.start(program, args);
        return process.waitForStarted(10000);
    }

    // What the program has logged so far, for failure messages.
    std::string log() const
    {
        QFile f(path(QStringLiteral("mivora.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Names other than localhost resolve to nothing reachable.
    bool isolateNames() const
    {
        return write(QStringLiteral("etc/hosts"), "127.0.0.1 localhost\n::1 localhost\n") &&
               write(QStringLiteral("etc/resolv.conf"), "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n");
    }

    // Whether this machine lets us build that namespace at all.
    bool sandboxWorks(QString *error) const
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        shutIn(probe);
        probe.start(QStringLiteral("/bin/true"), {});
        if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            *error = QStringLiteral("no private mount namespace here: ") + QString::fromLocal8Bit(probe.readAll());
            return false;
        }
        return true;
    }
};

inline void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}  // namespace Sandbox
