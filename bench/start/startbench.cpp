// Start-up of orvane against a bare Qt Quick window drawn by the same renderer, each started as a
// new user (fresh home) on a private X server, in interleaved rounds: first with the renderer orvane
// chooses on this machine (software without a GPU render node), then, unless that was GL, with GL
// forced on both. "Mapped" is the MapNotify of the program's first top-level window of real size;
// "first frame" is the first damage to that window after it was mapped that left a picture of the
// program's in it: neither the screen beneath (a window shows it until drawn) nor the server's own
// clear of a translucent window at its mapping (all zero) is one. Both from the start of the process.
#include "benchsupport.h"
#include "verdict.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTextStream>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <poll.h>

using namespace orvane::bench;

namespace
{

// The screen's own colour (24-bit, as the X server stores it).
constexpr uint32_t kScreenColour = 0x3c5a78;

struct Times {
    double mappedMs = -1;
    double frameMs = -1;
    Renderer renderer = Renderer::Unknown; // what drew that frame
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
    free(reply);
    return a;
}

qint64 windowPid(xcb_connection_t *c, xcb_window_t window, xcb_atom_t pidAtom)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    qint64 pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    free(reply);
    return pid;
}

class Watcher
{
public:
    bool open(const QString &display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return false;
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!ext || !ext->present)
            return false;
        m_damageEvent = ext->first_event;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        // A window not painted yet shows what lies under it: the screen is one colour no program draws.
        xcb_change_window_attributes(m_c, m_root, XCB_CW_BACK_PIXEL, &kScreenColour);
        xcb_clear_area(m_c, 0, m_root, 0, 0, 0, 0);
        m_pidAtom = atom(m_c, "_NET_WM_PID");
        xcb_flush(m_c);
        return true;
    }
    ~Watcher()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    // Starts the program and follows its windows until its first frame, or the time-out.
    Times run(const QString &program, const QStringList &args, const QProcessEnvironment &env, int timeoutMs)
    {
        drain();
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, args);
        if (!process.waitForStarted(10000))
            return {};
        const qint64 pid = process.processId();
        Times times;
        QHash<xcb_window_t, uint32_t> damages; // every new top-level window, until it is known
        xcb_window_t target = XCB_NONE;
        while (times.frameMs < 0 && clock.elapsed() < timeoutMs) {
            xcb_generic_event_t *event = xcb_poll_for_event(m_c);
            if (!event) {
                pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
                ::poll(&fd, 1, 50);
                continue;
            }
            const double now = clock.nsecsElapsed() / 1e6;
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (e->parent == m_root) {
                    const uint32_t damage = xcb_generate_id(m_c);
                    xcb_damage_create(m_c, damage, e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(m_c);
                    damages.insert(e->window, damage);
                }
            } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
                const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
                xcb_get_geometry_reply_t *g =
                    xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, e->window), nullptr);
                const bool large = g && g->width >= 400 && g->height >= 300;
                free(g);
                if (e->event == m_root && large && windowPid(m_c, e->window, m_pidAtom) == pid) {
                    target = e->window;
                    times.mappedMs = now;
                }
            } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (target != XCB_NONE && e->drawable == target && painted(target)) {
                    times.frameMs = now;
                    times.renderer = rendererOf(pid);
                }
                xcb_damage_subtract(m_c, e->damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_c);
            }
            free(event);
        }
        for (uint32_t damage : damages)
            xcb_damage_destroy(m_c, damage);
        xcb_flush(m_c);
        stop(process);
        return times;
    }

private:
    // Whether the window's centre shows a picture of the program's: not the screen beneath (a window
    // without a background shows it until drawn), nor the all-zero clear the server gives a
    // translucent window at its mapping. Read from the screen, where the window is seen.
    bool painted(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        if (!g)
            return false;
        xcb_translate_coordinates_reply_t *at = xcb_translate_coordinates_reply(
            m_c,
            xcb_translate_coordinates(m_c, window, m_root, int16_t(g->width / 2), int16_t(g->height / 2)),
            nullptr);
        free(g);
        if (!at)
            return false;
        xcb_get_image_reply_t *image = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, at->dst_x, at->dst_y, 1, 1, ~0u),
            nullptr);
        free(at);
        bool shown = false;
        if (image && xcb_get_image_data_length(image) >= 3) {
            const uint8_t *data = xcb_get_image_data(image);
            const uint32_t pixel = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16;
            shown = pixel != 0 && pixel != kScreenColour;
        }
        free(image);
        return shown;
    }

    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c))
            free(e);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_pidAtom = XCB_NONE;
    uint8_t m_damageEvent = 0;
};

constexpr double kGoal = 2.0; // mapped and first frame, each against the bare window

struct Subject {
    QString name;
    QString program;
    QVector<double> mapped, frame;
};

// Interleaved rounds of the bare window and orvane, both drawing with renderer: the bare window is
// asked for it; orvane is asked for it too unless it is the one orvane chose itself. Round 0 warms
// the disk cache and is not counted. Prints every round and the two ratios, each judged; false when
// a program did not draw as asked.
bool compare(Watcher &watcher, const QString &display, const QString &orvane, Renderer renderer,
             bool ownChoice, int rounds, QTextStream &out)
{
    QVector<Subject> subjects{{QStringLiteral("bare window"), QStringLiteral(ORVANE_BAREWINDOW_PATH), {}, {}},
                              {QStringLiteral("orvane"), orvane, {}, {}}};
    for (int round = 0; round <= rounds; ++round) {
        for (Subject &s : subjects) {
            FreshHome home;
            const Renderer asked = ownChoice && s.program == orvane ? Renderer::Unknown : renderer;
            const Times t = watcher.run(s.program, {}, home.environment(display, asked), 30000);
            if (t.frameMs < 0 || t.renderer != renderer) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(s.name),
                             t.frameMs < 0 ? "no window or no frame within 30 s"
                                           : qPrintable(QStringLiteral("drew with the %1 renderer, not %2")
                                                            .arg(QLatin1String(rendererName(t.renderer)),
                                                                 QLatin1String(rendererName(renderer)))));
                return false;
            }
            if (round == 0)
                continue;
            s.mapped << t.mappedMs;
            s.frame << t.frameMs;
            out << QStringLiteral("round %1 %2 mapped %3 ms, first frame %4 ms\n")
                       .arg(round)
                       .arg(s.name, -12)
                       .arg(t.mappedMs, 7, 'f', 1)
                       .arg(t.frameMs, 7, 'f', 1);
            out.flush();
        }
    }
    for (const Subject &s : subjects)
        out << QStringLiteral("median of %1 rounds: %2 mapped %3 ms, first frame %4 ms\n")
                   .arg(rounds)
                   .arg(s.name)
                   .arg(median(s.mapped), 0, 'f', 1)
                   .arg(median(s.frame), 0, 'f', 1);
    const QString name = QLatin1String(rendererName(renderer));
    for (const auto &figure : {std::make_pair(QStringLiteral("mapped"), &Subject::mapped),
                               std::make_pair(QStringLiteral("first frame"), &Subject::frame)}) {
        const double ratio = median(subjects[1].*figure.second) / median(subjects[0].*figure.second);
        out << QStringLiteral("%1: %2 %3x the bare window (goal <= %4x: %5)\n")
                   .arg(name, figure.first)
                   .arg(ratio, 0, 'f', 2)
                   .arg(kGoal, 0, 'f', 1)
                   .arg(QLatin1String(verdict(ratio <= kGoal)));
    }
    out.flush();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up of orvane against a bare Qt Quick window drawn by the same renderer."));
    parser.addHelpOption();
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Measured rounds."),
                                    QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption binary(QStringLiteral("binary"), QStringLiteral("The orvane to measure."),
                                    QStringLiteral("path"), QStringLiteral(ORVANE_BINARY_PATH));
    parser.addOptions({rounds, binary});
    parser.process(app);

    orvane::test::PrivateXServer xserver;
    if (!startXServer(xserver))
        return 1;
    Watcher watcher;
    if (!watcher.open(xserver.display())) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 1;
    }
    const QString orvane = parser.value(binary);
    const int n = parser.value(rounds).toInt();

    // The renderer orvane chooses on this machine, from a start of its own.
    FreshHome home;
    const Times probe = watcher.run(orvane, {}, home.environment(xserver.display()), 30000);
    if (probe.frameMs < 0) {
        std::fprintf(stderr, "orvane: no window or no frame within 30 s\n");
        return 1;
    }
    QTextStream out(stdout);
    out << QStringLiteral("orvane draws with the %1 renderer here; the bare window is asked for the same\n")
               .arg(QLatin1String(rendererName(probe.renderer)));
    if (!compare(watcher, xserver.display(), orvane, probe.renderer, true, n, out))
        return 1;
    // GL forced on both, unless that is what orvane chose anyway.
    if (probe.renderer != Renderer::GL) {
        out << QStringLiteral("both asked for GL (QMLSCENE_DEVICE=default)\n");
        if (!compare(watcher, xserver.display(), orvane, Renderer::GL, false, n, out))
            return 1;
    }
    out.flush();
    return everyFigure();
}
