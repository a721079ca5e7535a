#include "platform/widgets/screensurface.h"
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(ORBIVEX_WITH_XCB) && QT_CONFIG(xcb)
#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#define ORBIVEX_HAS_XCB 1
#endif

// Rows are packed into this many pixels at a time (64 KiB): one request each, well under the
// smallest request size every X server accepts (256 KiB).
constexpr int PackedPixels = 16384;

#ifdef ORBIVEX_HAS_XCB
namespace
{
// The server's pixels for windows of the root visual, when they are the program's own:
// 32 bits a pixel, least significant byte first, 0x00RRGGBB. Anything else is left to Qt.
struct XServer {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t depth = 0;
};

XServer matchingServer()
{
    if (qEnvironmentVariableIntValue("ORBIVEX_QT_PAINT") > 0 ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return {};
    const xcb_screen_t *screen = xcb_setup_roots_iterator(setup).data;
    if (!screen || screen->root_depth != 24) // the depth Qt gives an opaque window
        return {};
    bool wholeWords = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth)
            wholeWords = f.data->bits_per_pixel == 32;
    bool rgb = false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != screen->root_depth)
            continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                rgb = v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                      v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 &&
                      v.data->blue_mask == 0xff;
    }
    if (!wholeWords || !rgb)
        return {};
    return {connection, screen->root, screen->root_depth};
}

const XServer &server()
{
    static const XServer found = matchingServer();
    return found;
}

// The one graphics context every write uses (made on first use).
xcb_gcontext_t graphicsContext()
{
    static const xcb_gcontext_t gc = [] {
        const xcb_gcontext_t id = xcb_generate_id(server().connection);
        xcb_create_gc(server().connection, id, server().root, 0, nullptr);
        return id;
    }();
    return gc;
}

// Pixels handed to the server in shared memory, so that a frame's changed places need not
// go through the socket. Two buffers are filled in turn, each over a few frames. The server
// reads a buffer some time after the requests that name it, so a buffer is begun again only
// once the server has answered a request sent after its last ones: by then the other
// buffer's frames have passed, and the answer is long there. Buffers change hands between
// rounds of the event loop, never during a frame (the request that asks for the answer is
// the one thing here that allocates, inside the X library).
class SharedPixels
{
public:
    static constexpr int Pixels = 1 << 17; // a buffer: half a scene, two or more frames

    // Null when the server cannot share memory with the program (another machine, another
    // container), and every write then goes through the socket.
    static SharedPixels *instance()
    {
        static SharedPixels *made = make();
        return made;
    }

    // Copies `part` of the picture into the current buffer and asks the server to draw it at
    // `to`; false when the buffer has no room left for it.
    bool put(xcb_window_t window, const QImage &image, const QRect &part, QPoint to)
    {
        const int size = part.width() * part.height();
        Buffer &b = m_buffers[m_current];
        if (b.used + size > Pixels)
            return false;
        uint32_t *out = b.pixels + b.used;
        for (int y = part.top(); y <= part.bottom(); ++y, out += part.width())
            std::copy_n(reinterpret_cast<const uint32_t *>(image.constScanLine(y)) + part.left(),
                        part.width(), out);
        xcb_shm_put_image(server().connection, window, graphicsContext(), uint16_t(part.width()),
                          uint16_t(part.height()), 0, 0, uint16_t(part.width()),
                          uint16_t(part.height()), int16_t(to.x()), int16_t(to.y()),
                          server().depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, b.segment,
                          uint32_t(b.used) * 4);
        b.used += size;
        return true;
    }

private:
    struct Buffer {
        xcb_shm_seg_t segment = 0;
        uint32_t *pixels = nullptr;
        int used = 0;         // pixels taken since the buffer was begun
        bool fenced = false;  // requests read this buffer until the answer to `fence`
        unsigned fence = 0;
    };

    static SharedPixels *make()
    {
        xcb_connection_t *c = server().connection;
        const xcb_query_extension_reply_t *shm = xcb_get_extension_data(c, &xcb_shm_id);
        if (!shm || !shm->present)
            return nullptr;
        auto *made = new SharedPixels;
        for (Buffer &b : made->m_buffers) {
            if (attach(c, b))
                continue;
            for (Buffer &attached : made->m_buffers)
                if (attached.pixels) {
                    xcb_shm_detach(c, attached.segment);
                    shmdt(attached.pixels);
                }
            delete made;
            return nullptr;
        }
        return made;
    }

    static bool attach(xcb_connection_t *c, Buffer &b)
    {
        const int id = shmget(IPC_PRIVATE, Pixels * 4, IPC_CREAT | 0600);
        if (id < 0)
            return false;
        void *memory = shmat(id, nullptr, 0);
        if (memory == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return false;
        }
        b.segment = xcb_generate_id(c);
        xcb_generic_error_t *error =
            xcb_request_check(c, xcb_shm_attach_checked(c, b.segment, uint32_t(id), 1));
        // Marked for removal now: it goes when both the program and the server let it go.
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            free(error);
            shmdt(memory);
            return false;
        }
        b.pixels = static_cast<uint32_t *>(memory);
        return true;
    }

public:
    // Called between rounds: a buffer that might not hold the next round is left to the
    // server, with a request whose answer says it has been read, and the other buffer is
    // begun again once the answer to its own has come.
    void endRound()
    {
        Buffer &current = m_buffers[m_current];
        const int round = current.used - m_usedBefore;
        m_usedBefore = current.used;
        // Kept while it has room for half as much again as this round took.
        if (Pixels - current.used >= round + round / 2)
            return;
        Buffer &full = current;
        full.fence = xcb_get_input_focus(server().connection).sequence;
        full.fenced = true;
        m_current = 1 - m_current;
        Buffer &next = m_buffers[m_current];
        if (next.fenced)
            waitUntilRead(next);
        next.used = 0;
        m_usedBefore = 0;
    }

private:
    static void waitUntilRead(Buffer &b)
    {
        void *reply = nullptr;
        xcb_generic_error_t *error = nullptr;
        if (!xcb_poll_for_reply(server().connection, b.fence, &reply, &error))
            reply = xcb_wait_for_reply(server().connection, b.fence, &error);
        free(reply);
        free(error);
        b.fenced = false;
    }

    Buffer m_buffers[2];
    int m_current = 0;
    int m_usedBefore = 0; // of the current buffer, when the round began
};

// Requests are sent once a round of the event loop, when it is about to wait: a frame's
// scene and clock go to the server in one write.
bool s_unsent = false;

void sendNow()
{
    s_unsent = false;
    if (SharedPixels *shared = SharedPixels::instance())
        shared->endRound();
    xcb_flush(server().connection);
}

void sendAtEndOfRound()
{
    if (s_unsent)
        return;
    // Listened to from the first write on; connecting for each round would allocate.
    static QPointer<QAbstractEventDispatcher> listened;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) {
        sendNow();
        return;
    }
    if (listened != dispatcher) {
        listened = dispatcher;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
            if (s_unsent)
                sendNow();
        });
    }
    s_unsent = true;
}
} // namespace

ScreenSurface::ScreenSurface(QWidget *owner) : m_owner(owner)
{
    if (!server().connection)
        return;
    m_direct = true;
    // The control's own window, which Qt leaves to it: no background is cleared under it and
    // its siblings stay windowless.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    owner->setAttribute(Qt::WA_NativeWindow);
    owner->setAttribute(Qt::WA_PaintOnScreen);
    owner->setAttribute(Qt::WA_NoSystemBackground);
    owner->setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ScreenSurface::canWrite()
{
    if (!m_direct || !m_owner->testAttribute(Qt::WA_WState_Created) || !m_owner->isVisible())
        return false;
    const QWindow *window = m_owner->windowHandle();
    if (!window || !window->isExposed())
        return false;
    if (!m_windowChecked) {
        m_windowChecked = true;
        // Qt chose the window's visual; one the pixels do not fit is painted through Qt.
        xcb_connection_t *c = server().connection;
        const auto id = xcb_window_t(m_owner->internalWinId());
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
        const bool fits = geometry && geometry->depth == server().depth;
        free(geometry);
        if (!fits) {
            m_direct = false;
            m_owner->setAttribute(Qt::WA_PaintOnScreen, false);
            m_owner->update();
            return false;
        }
    }
    return true;
}

void ScreenSurface::write(const QImage &image, const QRect &source, QPoint to)
{
    const QRect part = source & image.rect();
    if (!canWrite() || part.isEmpty() || image.depth() != 32)
        return;
    to += part.topLeft() - source.topLeft();
    const auto window = xcb_window_t(m_owner->internalWinId());
    if (SharedPixels *shared = SharedPixels::instance())
        if (shared->put(window, image, part, to))
            return;
    // Through the socket: the pixels are copied into the request as it is made.
    const int width = part.width();
    const auto put = [&](int y, int rows, const void *data) {
        xcb_put_image(server().connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, graphicsContext(),
                      uint16_t(width), uint16_t(rows), int16_t(to.x()), int16_t(to.y() + y), 0,
                      server().depth, uint32_t(width * rows * 4),
                      static_cast<const uint8_t *>(data));
    };
    const auto line = [&](int y) {
        return reinterpret_cast<const uint32_t *>(image.constScanLine(part.top() + y)) +
               part.left();
    };
    if (width > PackedPixels) { // wider than the buffer: a row at a time from the picture
        for (int y = 0; y < part.height(); ++y)
            put(y, 1, line(y));
        return;
    }
    // Whole rows of the picture follow each other in its memory as they do in a request.
    const bool wholeRows = image.bytesPerLine() == width * 4;
    const int rowsAtOnce = PackedPixels / width;
    for (int y = 0; y < part.height(); y += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, part.height() - y);
        if (wholeRows) {
            put(y, rows, line(y));
            continue;
        }
        static std::vector<uint32_t> packed(PackedPixels); // shared by every surface
        uint32_t *out = packed.data();
        for (int row = 0; row < rows; ++row, out += width)
            std::copy_n(line(y + row), width, out);
        put(y, rows, packed.data());
    }
}

void ScreenSurface::flush()
{
    if (m_direct)
        sendAtEndOfRound();
}

#else // no X11: every control paints through Qt

ScreenSurface::ScreenSurface(QWidget *owner) : m_owner(owner) {}
bool ScreenSurface::canWrite() { return false; }
void ScreenSurface::write(const QImage &, const QRect &, QPoint) {}
void ScreenSurface::flush() {}

#endif
