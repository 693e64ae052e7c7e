/* Watches a program from the X server's side, as the user sees it:
 *
 *   xwatch start [--menu X,Y] -- PROGRAM ARGS...
 *       starts PROGRAM and prints, as one JSON object, the milliseconds from
 *       the start to its first top-level window mapped, with --menu the
 *       milliseconds from the click to the first popup it draws when clicked
 *       at X,Y of the window (a menu title) at once or --menu-delay MS after
 *       the map, and its peak and current
 *       resident memory one second later. PROGRAM keeps running; its pid is
 *       printed.
 *
 *   xwatch keys --pid PID --title TEXT --key KEYSYM --count N [--interval MS]
 *       presses KEY N times and prints the milliseconds from each press to
 *       the first changed pixels of PID's window titled TEXT, and to the
 *       first changed pixels of PID's other windows (the main window), with
 *       the resident memory before and after.
 *
 * Changed pixels are the Damage extension's reports: the X server sends one
 * as soon as anything draws into the window.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static Display *dpy;
static Window root;
static Atom pidAtom;
static int damageEvent, damageError;

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static long window_pid(Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1 && format == 32) {
        pid = *(long *)data;
    }
    if (data) {
        XFree(data);
    }
    return pid;
}

/* w or one of its children (a window manager's frame holds the client) that
 * belongs to pid, else None. */
static Window owned_window(Window w, long pid, int depth)
{
    if (window_pid(w) == pid) {
        return w;
    }
    if (depth == 0) {
        return None;
    }
    Window r, parent, *children = NULL;
    unsigned int n = 0;
    Window found = None;
    if (XQueryTree(dpy, w, &r, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && found == None; ++i) {
            found = owned_window(children[i], pid, depth - 1);
        }
        if (children) {
            XFree(children);
        }
    }
    return found;
}

/* The next event, or 0 when none came within timeout milliseconds. */
static int next_event(XEvent *event, double timeout)
{
    const double end = now_ms() + timeout;
    while (!XPending(dpy)) {
        const double left = end - now_ms();
        if (left <= 0) {
            return 0;
        }
        struct pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, (int)left + 1);
    }
    XNextEvent(dpy, event);
    return 1;
}

static long status_kib(long pid, const char *field)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%ld/status", pid);
    FILE *f = fopen(path, "r");
    long value = -1;
    const size_t n = strlen(field);
    while (f && fgets(line, sizeof line, f)) {
        if (strncmp(line, field, n) == 0 && line[n] == ':') {
            value = strtol(line + n + 1, NULL, 10);
        }
    }
    if (f) {
        fclose(f);
    }
    return value;
}

static void click(int x, int y)
{
    XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

static void press(KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
}

static int start(int argc, char **argv)
{
    int menuX = -1, menuY = -1, menuDelay = 0, i = 2;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--menu") == 0 && i + 1 < argc) {
            sscanf(argv[++i], "%d,%d", &menuX, &menuY);
        } else if (strcmp(argv[i], "--menu-delay") == 0 && i + 1 < argc) {
            menuDelay = atoi(argv[++i]);
        }
    }
    if (i + 1 >= argc) {
        fprintf(stderr, "xwatch start: no program\n");
        return 2;
    }
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    const double t0 = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        // Its output is not ours: whoever reads ours must not wait for it.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[i + 1], argv + i + 1);
        _exit(127);
    }
    XEvent e;
    Window client = None;
    double mapped = -1;
    while (client == None && next_event(&e, 30000)) {
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            client = owned_window(e.xmap.window, pid, 4);
            mapped = now_ms();
        }
    }
    if (client == None) {
        fprintf(stderr, "xwatch: no window within 30 s\n");
        kill(pid, SIGKILL);
        return 1;
    }
    double menuMapped = -1, menuDrawn = -1, clicked = mapped;
    if (menuX >= 0) {
        int x, y;
        Window child;
        XTranslateCoordinates(dpy, client, root, 0, 0, &x, &y, &child);
        if (menuDelay > 0) {
            usleep(menuDelay * 1000);
        }
        clicked = now_ms();
        click(x + menuX, y + menuY);
        Window popup = None;
        Damage damage = 0;
        while (menuDrawn < 0 && next_event(&e, 5000)) {
            if (e.type == MapNotify && e.xmap.override_redirect && popup == None &&
                window_pid(e.xmap.window) == pid) {
                popup = e.xmap.window;
                menuMapped = now_ms();
                damage = XDamageCreate(dpy, popup, XDamageReportNonEmpty);
            } else if (e.type == damageEvent + XDamageNotify) {
                menuDrawn = now_ms();
            }
        }
        if (damage) {
            XDamageDestroy(dpy, damage);
        }
        press(XK_Escape);
    }
    usleep(1000 * 1000);
    printf("{\"pid\": %d, \"mapped_ms\": %.1f, \"menu_mapped_ms\": %.1f, \"menu_drawn_ms\": %.1f, "
           "\"hwm_kib\": %ld, \"rss_kib\": %ld, \"anon_kib\": %ld, \"file_kib\": %ld, "
           "\"shmem_kib\": %ld}\n",
           (int)pid, mapped - t0, menuMapped < 0 ? -1 : menuMapped - clicked,
           menuDrawn < 0 ? -1 : menuDrawn - clicked, status_kib(pid, "VmHWM"),
           status_kib(pid, "VmRSS"), status_kib(pid, "RssAnon"), status_kib(pid, "RssFile"),
           status_kib(pid, "RssShmem"));
    return 0;
}

static char *window_title(Window w)
{
    XTextProperty text;
    char *title = NULL;
    if (XGetWMName(dpy, w, &text) && text.value) {
        title = strdup((char *)text.value);
        XFree(text.value);
    }
    return title;
}

static int keys(int argc, char **argv)
{
    long pid = -1;
    const char *titleWanted = NULL;
    KeySym sym = NoSymbol;
    int count = 100, interval = 60;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--pid") == 0) {
            pid = atol(argv[i + 1]);
        } else if (strcmp(argv[i], "--title") == 0) {
            titleWanted = argv[i + 1];
        } else if (strcmp(argv[i], "--key") == 0) {
            sym = XStringToKeysym(argv[i + 1]);
        } else if (strcmp(argv[i], "--count") == 0) {
            count = atoi(argv[i + 1]);
        } else if (strcmp(argv[i], "--interval") == 0) {
            interval = atoi(argv[i + 1]);
        }
    }
    if (pid < 0 || !titleWanted || sym == NoSymbol || count < 1) {
        fprintf(stderr, "xwatch keys: --pid, --title, --key and --count are needed\n");
        return 2;
    }
    /* The show's window and the others of the program, among the top levels
     * and their children (frames). */
    Window show = None, others[16];
    int otherCount = 0;
    Window r, parent, *tops = NULL;
    unsigned int n = 0;
    XQueryTree(dpy, root, &r, &parent, &tops, &n);
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, tops[i], &a) || a.map_state != IsViewable) {
            continue;
        }
        const Window w = owned_window(tops[i], pid, 4);
        if (w == None) {
            continue;
        }
        char *title = window_title(w);
        if (title && strstr(title, titleWanted)) {
            show = w;
        } else if (otherCount < 16) {
            others[otherCount++] = w;
        }
        free(title);
    }
    if (tops) {
        XFree(tops);
    }
    if (show == None) {
        fprintf(stderr, "xwatch keys: no window titled %s\n", titleWanted);
        return 1;
    }
    Damage showDamage = XDamageCreate(dpy, show, XDamageReportNonEmpty);
    Damage otherDamage[16];
    for (int i = 0; i < otherCount; ++i) {
        otherDamage[i] = XDamageCreate(dpy, others[i], XDamageReportNonEmpty);
    }
    const long rssBefore = status_kib(pid, "VmRSS");
    printf("{\"rss_before_kib\": %ld, \"presses\": [", rssBefore);
    for (int k = 0; k < count; ++k) {
        XDamageSubtract(dpy, showDamage, None, None);
        for (int i = 0; i < otherCount; ++i) {
            XDamageSubtract(dpy, otherDamage[i], None, None);
        }
        XSync(dpy, False);
        XEvent e;
        while (XPending(dpy)) {
            XNextEvent(dpy, &e);
        }
        const double t0 = now_ms();
        press(sym);
        double showAt = -1, otherAt = -1;
        while ((showAt < 0 || (otherCount && otherAt < 0)) && next_event(&e, 200)) {
            if (e.type != damageEvent + XDamageNotify) {
                continue;
            }
            const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&e;
            if (d->damage == showDamage && showAt < 0) {
                showAt = now_ms() - t0;
            } else if (d->damage != showDamage && otherAt < 0) {
                otherAt = now_ms() - t0;
            }
        }
        printf("%s[%.2f, %.2f]", k ? ", " : "", showAt, otherAt);
        usleep(interval * 1000);
    }
    printf("], \"rss_after_kib\": %ld, \"hwm_kib\": %ld}\n", status_kib(pid, "VmRSS"),
           status_kib(pid, "VmHWM"));
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: xwatch start [--menu X,Y] -- PROGRAM ARGS... | xwatch keys ...\n");
        return 2;
    }
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xwatch: cannot open the display\n");
        return 1;
    }
    root = DefaultRootWindow(dpy);
    pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    int major, minor;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError) ||
        !XTestQueryExtension(dpy, &major, &minor, &major, &minor)) {
        fprintf(stderr, "xwatch: the X server lacks Damage or XTest\n");
        return 1;
    }
    int major2 = 1, minor2 = 1;
    XDamageQueryVersion(dpy, &major2, &minor2);
    const int status = strcmp(argv[1], "start") == 0  ? start(argc, argv)
                       : strcmp(argv[1], "keys") == 0 ? keys(argc, argv)
                                                      : 2;
    fflush(stdout);
    XCloseDisplay(dpy);
    return status;
}
