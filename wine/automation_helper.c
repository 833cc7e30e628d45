/* Marvane's window automation inside a Wine prefix.
 *
 * Marvane starts this program with `wine` in the user's prefix and talks to it over standard input and
 * output: one request a line, one answer a line, both UTF-8. A line is fields separated by tabs; inside a
 * field a backslash, tab, line feed or carriage return is written \\, \t, \n or \r. The first field of a
 * request names the operation; an answer is "ok", "ok" and a value, or "error" and a message. The first
 * line written is "ok\tready". The program ends on "quit" or at the end of its input, so it never
 * outlives the run that started it.
 */
#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static int title_match_mode = 1;
/* Milliseconds between sent keys and how long each is held; the pause after a window operation that
 * lets the window settle before the next step. Defaults as the usual automation tools have them. */
static int send_key_delay = 5;
static int send_key_down_delay = 5;
static int win_wait_delay = 250;

#define POLL_MS 50

/* ---- Lines ------------------------------------------------------------------------------------------ */

static HANDLE std_in, std_out;
static char *in_buf;
static size_t in_len, in_cap;

/* The next line without its end, in a buffer the caller frees; NULL at the end of the input. */
static char *read_line(void)
{
    for (;;) {
        char *nl = in_len ? memchr(in_buf, '\n', in_len) : NULL;
        if (nl) {
            size_t n = (size_t)(nl - in_buf);
            char *line = malloc(n + 1);
            memcpy(line, in_buf, n);
            line[n] = 0;
            if (n && line[n - 1] == '\r') line[n - 1] = 0;
            memmove(in_buf, nl + 1, in_len - n - 1);
            in_len -= n + 1;
            return line;
        }
        if (in_cap - in_len < 4096) {
            in_cap = in_cap * 2 + 8192;
            in_buf = realloc(in_buf, in_cap);
        }
        DWORD got = 0;
        if (!ReadFile(std_in, in_buf + in_len, (DWORD)(in_cap - in_len), &got, NULL) || got == 0) return NULL;
        in_len += got;
    }
}

static void write_all(const char *data, size_t n)
{
    while (n) {
        DWORD put = 0;
        if (!WriteFile(std_out, data, (DWORD)n, &put, NULL) || put == 0) ExitProcess(1);
        data += put;
        n -= put;
    }
}

static WCHAR *from_utf8(const char *s)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, NULL, 0);
    WCHAR *w = malloc(sizeof(WCHAR) * (n > 0 ? n : 1));
    if (n <= 0 || !MultiByteToWideChar(CP_UTF8, 0, s, -1, w, n)) w[0] = 0;
    return w;
}

/* Writes "ok" or "error" and, unless value is NULL, a tab and the value escaped. */
static void answer(const char *status, const WCHAR *value)
{
    size_t cap = strlen(status) + 2, len = 0;
    char *utf8 = NULL;
    if (value) {
        int n = WideCharToMultiByte(CP_UTF8, 0, value, -1, NULL, 0, NULL, NULL);
        utf8 = malloc(n > 0 ? n : 1);
        if (n <= 0 || !WideCharToMultiByte(CP_UTF8, 0, value, -1, utf8, n, NULL, NULL)) utf8[0] = 0;
        cap += 2 * strlen(utf8) + 1;
    }
    char *out = malloc(cap);
    len = strlen(status);
    memcpy(out, status, len);
    if (utf8) {
        out[len++] = '\t';
        for (const char *p = utf8; *p; ++p) {
            char c = *p, e = c == '\\' ? '\\' : c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : 0;
            if (e) {
                out[len++] = '\\';
                out[len++] = e;
            } else {
                out[len++] = c;
            }
        }
    }
    out[len++] = '\n';
    write_all(out, len);
    free(out);
    free(utf8);
}

static void answer_ok(void) { answer("ok", NULL); }

static void answer_int(int value)
{
    WCHAR text[16];
    wsprintfW(text, L"%d", value);
    answer("ok", text);
}

static void answer_error(const WCHAR *message) { answer("error", message); }

/* Splits a request into its fields, unescaped in place; returns how many (at most max). */
static int split_fields(char *line, char **fields, int max)
{
    int count = 0;
    char *out = line;
    fields[count++] = out;
    for (char *p = line; *p; ++p) {
        if (*p == '\t') {
            *out++ = 0;
            if (count == max) return count;
            fields[count++] = out;
        } else if (*p == '\\' && p[1]) {
            ++p;
            *out++ = *p == 't' ? '\t' : *p == 'n' ? '\n' : *p == 'r' ? '\r' : *p;
        } else {
            *out++ = *p;
        }
    }
    *out = 0;
    return count;
}

/* ---- Windows by title, controls by class and instance ---------------------------------------------- */

static BOOL title_matches(HWND hwnd, const WCHAR *title)
{
    WCHAR buf[512];
    if (title_match_mode == 4 && !_wcsnicmp(title, L"classname=", 10)) {
        if (!GetClassNameW(hwnd, buf, ARRAYSIZE(buf))) return FALSE;
        return !wcscmp(buf, title + 10);
    }
    GetWindowTextW(hwnd, buf, ARRAYSIZE(buf));
    switch (title_match_mode) {
    case 2: return wcsstr(buf, title) != NULL;
    case 3: return !wcscmp(buf, title);
    default: return !wcsncmp(buf, title, wcslen(title));  /* 1, and 4 without a class */
    }
}

struct text_search {
    const WCHAR *text;
    BOOL found;
};

static BOOL CALLBACK text_in_child(HWND child, LPARAM param)
{
    struct text_search *s = (struct text_search *)param;
    WCHAR buf[1024];
    GetWindowTextW(child, buf, ARRAYSIZE(buf));
    if (wcsstr(buf, s->text)) {
        s->found = TRUE;
        return FALSE;
    }
    return TRUE;
}

static BOOL text_matches(HWND hwnd, const WCHAR *text)
{
    if (!*text) return TRUE;
    struct text_search s = {text, FALSE};
    EnumChildWindows(hwnd, text_in_child, (LPARAM)&s);
    return s.found;
}

struct window_search {
    const WCHAR *title, *text;
    HWND found;
};

static BOOL CALLBACK window_in_list(HWND hwnd, LPARAM param)
{
    struct window_search *s = (struct window_search *)param;
    if (title_matches(hwnd, s->title) && text_matches(hwnd, s->text)) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

/* The top-level window nearest the front that matches, hidden ones included; an empty title means the
 * active window. */
static HWND find_window(const WCHAR *title, const WCHAR *text)
{
    if (!*title) {
        HWND active = GetForegroundWindow();
        return active && text_matches(active, text) ? active : NULL;
    }
    struct window_search s = {title, text, NULL};
    EnumWindows(window_in_list, (LPARAM)&s);
    return s.found;
}

static BOOL is_active(const WCHAR *title, const WCHAR *text)
{
    HWND active = GetForegroundWindow();
    if (!active) return FALSE;
    if (!*title) return text_matches(active, text);
    return title_matches(active, title) && text_matches(active, text);
}

struct control_search {
    WCHAR class_name[256];
    int instance;
    HWND found;
};

static BOOL CALLBACK control_in_window(HWND child, LPARAM param)
{
    struct control_search *s = (struct control_search *)param;
    WCHAR buf[256];
    if (GetClassNameW(child, buf, ARRAYSIZE(buf)) && !wcscmp(buf, s->class_name) && --s->instance == 0) {
        s->found = child;
        return FALSE;
    }
    return TRUE;
}

/* "TButton2": the second child window of class TButton in the window's order of its children. */
static HWND find_control(HWND window, const WCHAR *name)
{
    size_t n = wcslen(name), digits = 0;
    while (digits < n && name[n - 1 - digits] >= '0' && name[n - 1 - digits] <= '9') ++digits;
    if (!digits || digits == n || n - digits >= 256) return NULL;
    struct control_search s;
    memcpy(s.class_name, name, (n - digits) * sizeof(WCHAR));
    s.class_name[n - digits] = 0;
    s.instance = _wtoi(name + n - digits);
    s.found = NULL;
    if (s.instance <= 0) return NULL;
    EnumChildWindows(window, control_in_window, (LPARAM)&s);
    return s.found;
}

/* ---- Keys ------------------------------------------------------------------------------------------- */

struct key_name {
    const WCHAR *name;
    WORD vk;
    BOOL extended;
};

static const struct key_name key_names[] = {
    {L"ALT", VK_MENU, FALSE},      {L"LALT", VK_LMENU, FALSE},     {L"RALT", VK_RMENU, TRUE},
    {L"CTRL", VK_CONTROL, FALSE},  {L"LCTRL", VK_LCONTROL, FALSE}, {L"RCTRL", VK_RCONTROL, TRUE},
    {L"SHIFT", VK_SHIFT, FALSE},   {L"LSHIFT", VK_LSHIFT, FALSE},  {L"RSHIFT", VK_RSHIFT, FALSE},
    {L"LWIN", VK_LWIN, TRUE},      {L"RWIN", VK_RWIN, TRUE},       {L"APPSKEY", VK_APPS, TRUE},
    {L"ENTER", VK_RETURN, FALSE},  {L"TAB", VK_TAB, FALSE},        {L"SPACE", VK_SPACE, FALSE},
    {L"ESC", VK_ESCAPE, FALSE},    {L"ESCAPE", VK_ESCAPE, FALSE},  {L"BACKSPACE", VK_BACK, FALSE},
    {L"BS", VK_BACK, FALSE},       {L"DELETE", VK_DELETE, TRUE},   {L"DEL", VK_DELETE, TRUE},
    {L"INSERT", VK_INSERT, TRUE},  {L"INS", VK_INSERT, TRUE},      {L"HOME", VK_HOME, TRUE},
    {L"END", VK_END, TRUE},        {L"PGUP", VK_PRIOR, TRUE},      {L"PGDN", VK_NEXT, TRUE},
    {L"UP", VK_UP, TRUE},          {L"DOWN", VK_DOWN, TRUE},       {L"LEFT", VK_LEFT, TRUE},
    {L"RIGHT", VK_RIGHT, TRUE},    {L"PAUSE", VK_PAUSE, FALSE},    {L"PRINTSCREEN", VK_SNAPSHOT, TRUE},
    {L"CAPSLOCK", VK_CAPITAL, FALSE}, {L"NUMLOCK", VK_NUMLOCK, TRUE}, {L"SCROLLLOCK", VK_SCROLL, FALSE},
    {L"F1", VK_F1, FALSE},   {L"F2", VK_F2, FALSE},   {L"F3", VK_F3, FALSE},   {L"F4", VK_F4, FALSE},
    {L"F5", VK_F5, FALSE},   {L"F6", VK_F6, FALSE},   {L"F7", VK_F7, FALSE},   {L"F8", VK_F8, FALSE},
    {L"F9", VK_F9, FALSE},   {L"F10", VK_F10, FALSE}, {L"F11", VK_F11, FALSE}, {L"F12", VK_F12, FALSE},
};

static void key_event(WORD vk, BOOL extended, BOOL up)
{
    INPUT input;
    memset(&input, 0, sizeof(input));
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = (WORD)MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    input.ki.dwFlags = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &input, sizeof(input));
}

static void unicode_event(WCHAR c, BOOL up)
{
    INPUT input;
    memset(&input, 0, sizeof(input));
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = c;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &input, sizeof(input));
}

enum { MOD_SHIFT_KEY = 1, MOD_CTRL_KEY = 2, MOD_ALT_KEY = 4, MOD_WIN_KEY = 8 };

static void modifiers_event(int mods, BOOL up)
{
    if (mods & MOD_WIN_KEY) key_event(VK_LWIN, TRUE, up);
    if (mods & MOD_ALT_KEY) key_event(VK_MENU, FALSE, up);
    if (mods & MOD_CTRL_KEY) key_event(VK_CONTROL, FALSE, up);
    if (mods & MOD_SHIFT_KEY) key_event(VK_SHIFT, FALSE, up);
}

/* One stroke: the modifiers down, the key down and up, the modifiers up, then the delay between keys. */
static void stroke_vk(WORD vk, BOOL extended, int mods)
{
    modifiers_event(mods, FALSE);
    key_event(vk, extended, FALSE);
    Sleep(send_key_down_delay);
    key_event(vk, extended, TRUE);
    modifiers_event(mods, TRUE);
    Sleep(send_key_delay);
}

static void stroke_char(WCHAR c, int mods)
{
    SHORT scan = VkKeyScanW(c);
    if (scan == -1) {
        /* No key on this layout types it: send the character itself. */
        unicode_event(c, FALSE);
        Sleep(send_key_down_delay);
        unicode_event(c, TRUE);
        Sleep(send_key_delay);
        return;
    }
    int shift = HIBYTE(scan);
    stroke_vk(LOBYTE(scan), FALSE,
              mods | (shift & 1 ? MOD_SHIFT_KEY : 0) | (shift & 2 ? MOD_CTRL_KEY : 0) | (shift & 4 ? MOD_ALT_KEY : 0));
}

/* Key notation: "!^+#" before a key hold Alt, Ctrl, Shift, Win for it; "{NAME}" and "{NAME n}" name a
 * special key (n times); "{!}", "{{}" and the like are those characters. Raw sends every character as it
 * is. Returns FALSE, sending nothing, when the notation is malformed. */
static BOOL send_keys(const WCHAR *keys, BOOL raw, WCHAR *error)
{
    size_t n = wcslen(keys);
    if (raw) {
        for (size_t i = 0; i < n; ++i) stroke_char(keys[i], 0);
        return TRUE;
    }
    /* Checked whole first, so that a bad string sends no part of itself. */
    for (int pass = 0; pass < 2; ++pass) {
        size_t i = 0;
        while (i < n) {
            int mods = 0;
            for (; i < n && wcschr(L"!^+#", keys[i]); ++i)
                mods |= keys[i] == '!' ? MOD_ALT_KEY : keys[i] == '^' ? MOD_CTRL_KEY : keys[i] == '+' ? MOD_SHIFT_KEY : MOD_WIN_KEY;
            if (i >= n) {
                wsprintfW(error, L"modifiers without a key at the end of \"%s\"", keys);
                return FALSE;
            }
            if (keys[i] != '{') {
                if (pass) stroke_char(keys[i], mods);
                ++i;
                continue;
            }
            /* "{}}" names the closing brace: the name is at least one character long. */
            const WCHAR *close = i + 2 <= n ? wcschr(keys + i + 2, '}') : NULL;
            if (!close) {
                wsprintfW(error, L"no closing brace in \"%s\"", keys);
                return FALSE;
            }
            size_t len = (size_t)(close - (keys + i + 1));
            WCHAR name[64];
            if (len >= ARRAYSIZE(name)) {
                wsprintfW(error, L"unknown key in \"%s\"", keys);
                return FALSE;
            }
            memcpy(name, keys + i + 1, len * sizeof(WCHAR));
            name[len] = 0;
            i = (size_t)(close - keys) + 1;
            int count = 1;
            WCHAR *blank = len > 1 ? wcschr(name + 1, ' ') : NULL;
            if (blank) {
                *blank = 0;
                count = _wtoi(blank + 1);
                if (count < 0) count = 0;
            }
            const struct key_name *key = NULL;
            for (size_t k = 0; k < ARRAYSIZE(key_names); ++k)
                if (!_wcsicmp(name, key_names[k].name)) key = &key_names[k];
            if (!key && wcslen(name) != 1) {
                wsprintfW(error, L"unknown key {%s}", name);
                return FALSE;
            }
            if (!pass) continue;
            for (int c = 0; c < count; ++c) {
                if (key)
                    stroke_vk(key->vk, key->extended, mods);
                else
                    stroke_char(name[0], mods);
            }
        }
    }
    return TRUE;
}

/* ---- Operations ------------------------------------------------------------------------------------- */

static BOOL open_clipboard(void)
{
    /* Another program may hold it for a moment. */
    for (int tries = 0; tries < 40; ++tries) {
        if (OpenClipboard(NULL)) return TRUE;
        Sleep(25);
    }
    return FALSE;
}

static void clip_put(const WCHAR *text)
{
    if (!open_clipboard()) {
        answer_error(L"the clipboard could not be opened");
        return;
    }
    EmptyClipboard();
    size_t n = wcslen(text);
    BOOL ok = TRUE;
    if (n) {
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (n + 1) * sizeof(WCHAR));
        WCHAR *p = mem ? GlobalLock(mem) : NULL;
        if (p) {
            memcpy(p, text, (n + 1) * sizeof(WCHAR));
            GlobalUnlock(mem);
            ok = SetClipboardData(CF_UNICODETEXT, mem) != NULL;
        } else {
            ok = FALSE;
        }
        if (!ok && mem) GlobalFree(mem);
    }
    CloseClipboard();
    if (ok)
        answer_ok();
    else
        answer_error(L"the text could not be put on the clipboard");
}

static void clip_get(void)
{
    if (!open_clipboard()) {
        answer_error(L"the clipboard could not be opened");
        return;
    }
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const WCHAR *text = data ? GlobalLock(data) : NULL;
    answer("ok", text ? text : L"");
    if (text) GlobalUnlock(data);
    CloseClipboard();
}

static void activate(HWND hwnd)
{
    if (IsIconic(hwnd)) ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    BringWindowToTop(hwnd);
}

/* 1 once the condition holds, within the time-out (checked once when it is not positive). */
static int wait_for(BOOL (*condition)(const WCHAR *, const WCHAR *), const WCHAR *title, const WCHAR *text,
                    int timeout_seconds)
{
    DWORD start = GetTickCount();
    DWORD limit = timeout_seconds > 0 ? (DWORD)timeout_seconds * 1000 : 0;
    for (;;) {
        if (condition(title, text)) {
            Sleep(win_wait_delay);
            return 1;
        }
        if (GetTickCount() - start >= limit) return 0;
        Sleep(POLL_MS);
    }
}

static BOOL window_gone(const WCHAR *title, const WCHAR *text) { return find_window(title, text) == NULL; }

static int click(HWND control, const WCHAR *button, int clicks)
{
    UINT down, up, dbl;
    WPARAM held;
    if (!_wcsicmp(button, L"left") || !*button) {
        down = WM_LBUTTONDOWN, up = WM_LBUTTONUP, dbl = WM_LBUTTONDBLCLK, held = MK_LBUTTON;
    } else if (!_wcsicmp(button, L"right")) {
        down = WM_RBUTTONDOWN, up = WM_RBUTTONUP, dbl = WM_RBUTTONDBLCLK, held = MK_RBUTTON;
    } else if (!_wcsicmp(button, L"middle")) {
        down = WM_MBUTTONDOWN, up = WM_MBUTTONUP, dbl = WM_MBUTTONDBLCLK, held = MK_MBUTTON;
    } else {
        return -1;
    }
    RECT r;
    GetClientRect(control, &r);
    LPARAM at = MAKELPARAM((r.right - r.left) / 2, (r.bottom - r.top) / 2);
    /* Posted like a real click, so the control runs its own reaction in its own thread. */
    for (int i = 0; i < clicks; ++i) {
        PostMessageW(control, i % 2 ? dbl : down, held, at);
        PostMessageW(control, up, 0, at);
    }
    return 1;
}

static void focus(HWND control)
{
    /* Focus belongs to the thread that owns the control: join its input state for the call. */
    DWORD target = GetWindowThreadProcessId(control, NULL), self = GetCurrentThreadId();
    BOOL attached = target != self && AttachThreadInput(self, target, TRUE);
    SetFocus(control);
    if (attached) AttachThreadInput(self, target, FALSE);
}

static BOOL set_option(const WCHAR *name, int value)
{
    if (!_wcsicmp(name, L"WinTitleMatchMode") && value >= 1 && value <= 4)
        title_match_mode = value;
    else if (!_wcsicmp(name, L"SendKeyDelay") && value >= 0)
        send_key_delay = value;
    else if (!_wcsicmp(name, L"SendKeyDownDelay") && value >= 0)
        send_key_down_delay = value;
    else if (!_wcsicmp(name, L"WinWaitDelay") && value >= 0)
        win_wait_delay = value;
    else
        return FALSE;
    return TRUE;
}

#define MAX_FIELDS 8

/* Carries out one request and answers it; FALSE on "quit". */
static BOOL serve(char *line)
{
    char *f[MAX_FIELDS];
    int n = split_fields(line, f, MAX_FIELDS);
    WCHAR *w[MAX_FIELDS] = {0};
    for (int i = 0; i < n; ++i) w[i] = from_utf8(f[i]);
    const char *op = f[0];
    BOOL go_on = TRUE;

#define NEED(count)                                                     \
    if (n != (count) + 1) {                                             \
        answer_error(L"wrong number of arguments");                     \
        goto done;                                                      \
    }

    if (!strcmp(op, "quit")) {
        NEED(0);
        answer_ok();
        go_on = FALSE;
    } else if (!strcmp(op, "option")) {
        NEED(2);
        if (set_option(w[1], _wtoi(w[2])))
            answer_ok();
        else
            answer_error(L"unknown option or value");
    } else if (!strcmp(op, "clipput")) {
        NEED(1);
        clip_put(w[1]);
    } else if (!strcmp(op, "clipget")) {
        NEED(0);
        clip_get();
    } else if (!strcmp(op, "activate")) {
        NEED(2);
        HWND hwnd = find_window(w[1], w[2]);
        if (hwnd) {
            activate(hwnd);
            Sleep(win_wait_delay);
        }
        answer_ok();
    } else if (!strcmp(op, "exists")) {
        NEED(2);
        answer_int(find_window(w[1], w[2]) != NULL);
    } else if (!strcmp(op, "waitactive")) {
        NEED(3);
        answer_int(wait_for(is_active, w[1], w[2], _wtoi(w[3])));
    } else if (!strcmp(op, "waitclose")) {
        NEED(3);
        answer_int(wait_for(window_gone, w[1], w[2], _wtoi(w[3])));
    } else if (!strcmp(op, "click")) {
        NEED(5);
        HWND hwnd = find_window(w[1], w[2]);
        HWND control = hwnd ? find_control(hwnd, w[3]) : NULL;
        int result = control ? click(control, w[4], _wtoi(w[5])) : 0;
        if (result < 0)
            answer_error(L"unknown mouse button");
        else
            answer_int(result);
    } else if (!strcmp(op, "focus")) {
        NEED(3);
        HWND hwnd = find_window(w[1], w[2]);
        HWND control = hwnd ? find_control(hwnd, w[3]) : NULL;
        if (control) focus(control);
        answer_ok();
    } else if (!strcmp(op, "send")) {
        NEED(2);
        WCHAR error[1100]; /* wsprintfW writes at most 1024 characters */
        if (send_keys(w[1], _wtoi(w[2]) != 0, error))
            answer_ok();
        else
            answer_error(error);
    } else if (!strcmp(op, "sleep")) {
        NEED(1);
        int ms = _wtoi(w[1]);
        if (ms > 0) Sleep((DWORD)ms);
        answer_ok();
    } else {
        answer_error(L"unknown operation");
    }
#undef NEED
done:
    for (int i = 0; i < n; ++i) free(w[i]);
    return go_on;
}

int main(void)
{
    std_in = GetStdHandle(STD_INPUT_HANDLE);
    std_out = GetStdHandle(STD_OUTPUT_HANDLE);
    answer("ok", L"ready");
    char *line;
    while ((line = read_line())) {
        BOOL go_on = serve(line);
        free(line);
        if (!go_on) break;
    }
    return 0;
}
