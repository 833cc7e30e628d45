/* A stand-in for DVD Profiler's windows, for the tests that drive it through the automation helper
 * under Wine. It has the window classes, control names, menu and context menus that Marvane's runs use,
 * and reacts as the real program is expected to: the third menu's second entry puts the title into edit
 * mode, the main window's buttons open the cast editor (TfrmAddActors: the list TDBGrid1 and its OK
 * button) and the crew editor (TfrmDirectProduce: the tree THTMLTreeview1 and its OK button TButton9),
 * a context menu's first entry copies the title's stored XML to the clipboard and its second pastes the
 * clipboard after a confirmation box (TForm, confirmed by TButton2).
 *
 * Its one argument is a folder (a Windows path). It reads cast.xml and crew.xml there (UTF-8, the title's
 * stored lists), writes what a confirmed paste took from the clipboard to received-cast.xml and
 * received-crew.xml (UTF-8, exactly), and appends one line per event to events.txt (the tick count, a
 * blank, the event); the first event is "ready". A file no-editors.txt in the folder keeps the editors
 * from ever opening; no-tree.txt leaves the crew editor without its tree.
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#define ID_EDIT_PROFILE 302
#define ID_COPY 401
#define ID_PASTE 402

enum editor { CAST, CREW };

static HINSTANCE instance;
static WCHAR folder[MAX_PATH];
static HWND main_window, editors[2], confirmation;
static enum editor confirming;
static BOOL edit_mode, editors_never_open, crew_without_tree;

static const WCHAR *const editor_names[2] = {L"cast", L"crew"};

static void path_of(const WCHAR *name, WCHAR *out)
{
    wsprintfW(out, L"%s\\%s", folder, name);
}

static void log_event(const char *text)
{
    WCHAR path[MAX_PATH + 32];
    path_of(L"events.txt", path);
    HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written;
    char stamp[32];
    snprintf(stamp, sizeof(stamp), "%lu ", (unsigned long)GetTickCount());
    WriteFile(file, stamp, (DWORD)strlen(stamp), &written, NULL);
    WriteFile(file, text, (DWORD)strlen(text), &written, NULL);
    WriteFile(file, "\n", 1, &written, NULL);
    CloseHandle(file);
}

static void log_eventf(const char *format, const WCHAR *arg)
{
    char utf8[256], line[512];
    WideCharToMultiByte(CP_UTF8, 0, arg, -1, utf8, sizeof(utf8), NULL, NULL);
    snprintf(line, sizeof(line), format, utf8);
    log_event(line);
}

/* The whole file as text, or an empty text when it cannot be read. */
static WCHAR *read_utf8_file(const WCHAR *name)
{
    WCHAR path[MAX_PATH + 32];
    path_of(name, path);
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    DWORD size = 0, got = 0;
    char *bytes = NULL;
    if (file != INVALID_HANDLE_VALUE) {
        size = GetFileSize(file, NULL);
        bytes = malloc(size + 1);
        if (!ReadFile(file, bytes, size, &got, NULL)) got = 0;
        CloseHandle(file);
    }
    int n = got ? MultiByteToWideChar(CP_UTF8, 0, bytes, (int)got, NULL, 0) : 0;
    WCHAR *text = malloc((n + 1) * sizeof(WCHAR));
    if (n) MultiByteToWideChar(CP_UTF8, 0, bytes, (int)got, text, n);
    text[n] = 0;
    free(bytes);
    return text;
}

static BOOL write_utf8_file(const WCHAR *name, const WCHAR *text)
{
    WCHAR path[MAX_PATH + 32];
    path_of(name, path);
    int n = WideCharToMultiByte(CP_UTF8, 0, text, (int)wcslen(text), NULL, 0, NULL, NULL);
    char *bytes = malloc(n + 1);
    WideCharToMultiByte(CP_UTF8, 0, text, (int)wcslen(text), bytes, n, NULL, NULL);
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD written = 0;
    BOOL ok = file != INVALID_HANDLE_VALUE && WriteFile(file, bytes, (DWORD)n, &written, NULL) && written == (DWORD)n;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    free(bytes);
    return ok;
}

static void copy_stored(enum editor which)
{
    WCHAR name[32];
    wsprintfW(name, L"%s.xml", editor_names[which]);
    WCHAR *text = read_utf8_file(name);
    size_t bytes = (wcslen(text) + 1) * sizeof(WCHAR);
    if (OpenClipboard(editors[which])) {
        EmptyClipboard();
        HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(mem), text, bytes);
        GlobalUnlock(mem);
        SetClipboardData(CF_UNICODETEXT, mem);
        CloseClipboard();
        log_eventf("copied %s", editor_names[which]);
    } else {
        log_eventf("copy %s failed: clipboard busy", editor_names[which]);
    }
    free(text);
}

static void take_paste(enum editor which)
{
    WCHAR name[32];
    wsprintfW(name, L"received-%s.xml", editor_names[which]);
    BOOL got = FALSE;
    if (OpenClipboard(editors[which])) {
        HANDLE data = GetClipboardData(CF_UNICODETEXT);
        const WCHAR *text = data ? GlobalLock(data) : NULL;
        if (text) {
            got = write_utf8_file(name, text);
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    log_eventf(got ? "pasted %s" : "paste %s found no text", editor_names[which]);
}

/* ---- Controls --------------------------------------------------------------------------------------- */

static HWND make_button(HWND parent, int id, const WCHAR *caption, int x, int y)
{
    return CreateWindowExW(0, L"TButton", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, x, y, 70, 24,
                           parent, (HMENU)(INT_PTR)id, instance, NULL);
}

/* The context menu of an editor's list: copy, paste. */
static void context_menu(HWND list, enum editor which)
{
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, ID_COPY, L"&Copy");
    AppendMenuW(menu, MF_STRING, ID_PASTE, L"&Paste");
    RECT r;
    GetWindowRect(list, &r);
    SetForegroundWindow(editors[which]);
    log_eventf("context menu %s", editor_names[which]);
    int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, r.left + 10, r.top + 10, 0,
                                editors[which], NULL);
    DestroyMenu(menu);
    if (chosen == ID_COPY) {
        copy_stored(which);
    } else if (chosen == ID_PASTE) {
        confirming = which;
        log_eventf("confirm %s", editor_names[which]);
        confirmation = CreateWindowExW(WS_EX_DLGMODALFRAME, L"TForm", L"Confirm", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                       220, 220, 260, 110, editors[which], NULL, instance, NULL);
        SetForegroundWindow(confirmation);
    } else {
        log_eventf("context menu %s closed without a choice", editor_names[which]);
    }
}

static LRESULT CALLBACK list_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, enum editor which)
{
    switch (msg) {
    case WM_CONTEXTMENU:
        /* From a right click and from the context key alike (the default handling turns both into it). */
        context_menu(hwnd, which);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetFocus(hwnd);
        break;
    case WM_SETFOCUS:
        log_eventf("focus %s list", editor_names[which]);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
        EndPaint(hwnd, &ps);
        return 0;
    }
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

static LRESULT CALLBACK grid_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    return list_proc(hwnd, msg, wparam, lparam, CAST);
}

static LRESULT CALLBACK tree_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    return list_proc(hwnd, msg, wparam, lparam, CREW);
}

/* ---- Windows ---------------------------------------------------------------------------------------- */

static void open_editor(enum editor which)
{
    if (!edit_mode || editors[which]) return;
    if (editors_never_open) {
        log_eventf("%s editor refused", editor_names[which]);
        return;
    }
    static const WCHAR *const classes[2] = {L"TfrmAddActors", L"TfrmDirectProduce"};
    static const WCHAR *const lists[2] = {L"TDBGrid", L"THTMLTreeview"};
    HWND e = CreateWindowExW(0, classes[which], which == CAST ? L"Cast" : L"Crew", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                             160, 140, 420, 300, main_window, NULL, instance, NULL);
    editors[which] = e;
    if (which == CAST || !crew_without_tree)
        CreateWindowExW(WS_EX_CLIENTEDGE, lists[which], L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 390, 200, e,
                        (HMENU)100, instance, NULL);
    /* The cast editor closes with its first button, the crew editor with its ninth. */
    int buttons = which == CAST ? 1 : 9;
    for (int i = 1; i <= buttons; ++i) {
        WCHAR caption[16];
        wsprintfW(caption, i == buttons ? L"OK" : L"B%d", i);
        make_button(e, i, caption, 10 + ((i - 1) % 5) * 78, 220 + ((i - 1) / 5) * 28);
    }
    SetForegroundWindow(e);
    log_eventf("%s editor opened", editor_names[which]);
}

static void close_editor(enum editor which)
{
    if (!editors[which]) return;
    HWND e = editors[which];
    editors[which] = NULL;
    DestroyWindow(e);
    SetForegroundWindow(main_window);
    log_eventf("%s editor closed", editor_names[which]);
}

static LRESULT CALLBACK editor_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
        enum editor which = hwnd == editors[CAST] ? CAST : CREW;
        int id = LOWORD(wparam);
        WCHAR name[32];
        wsprintfW(name, L"%s TButton%d", editor_names[which], id);
        log_eventf("click %s", name);
        if (id == (which == CAST ? 1 : 9)) close_editor(which);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

static LRESULT CALLBACK confirmation_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    if (msg == WM_CREATE) {
        make_button(hwnd, 1, L"No", 20, 40);
        make_button(hwnd, 2, L"Yes", 100, 40);
        return 0;
    }
    if (msg == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
        int id = LOWORD(wparam);
        enum editor which = confirming;
        confirmation = NULL;
        if (id == 2) take_paste(which);
        else log_eventf("paste %s declined", editor_names[which]);
        DestroyWindow(hwnd);
        /* The editor saves what it took and closes. */
        if (id == 2) close_editor(which);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

static LRESULT CALLBACK main_proc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    switch (msg) {
    case WM_COMMAND:
        if (lparam == 0 && LOWORD(wparam) == ID_EDIT_PROFILE) {
            edit_mode = TRUE;
            log_event("edit mode");
            return 0;
        }
        if (lparam == 0) {
            char line[64];
            snprintf(line, sizeof(line), "menu entry %d", LOWORD(wparam));
            log_event(line);
            return 0;
        }
        if (HIWORD(wparam) == BN_CLICKED) {
            int id = LOWORD(wparam);
            char line[64];
            snprintf(line, sizeof(line), "click main TButton%d", id);
            log_event(line);
            if (id == 2) open_editor(CAST);
            else if (id == 1) open_editor(CREW);
            else if ((id == 8 || id == 9) && edit_mode) {
                edit_mode = FALSE;
                log_event("edit mode ended");
            }
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

static void register_class(const WCHAR *name, WNDPROC proc, HBRUSH background)
{
    WNDCLASSW wc;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

static HMENU make_menu(void)
{
    static const WCHAR *const titles[] = {L"&File", L"&Edit", L"&Profile", L"&Tools", L"&Help"};
    HMENU bar = CreateMenu();
    for (int m = 0; m < 5; ++m) {
        HMENU popup = CreatePopupMenu();
        for (int e = 1; e <= 3; ++e) {
            WCHAR caption[32];
            if (m == 2 && e == 2)
                lstrcpyW(caption, L"&Edit Profile");
            else
                wsprintfW(caption, L"Entry &%d", e);
            AppendMenuW(popup, MF_STRING, (m + 1) * 100 + e, caption);
        }
        AppendMenuW(bar, MF_POPUP, (UINT_PTR)popup, titles[m]);
    }
    return bar;
}

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE prev, LPWSTR cmd, int show)
{
    instance = inst;
    int argc = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 2) return 2;
    lstrcpynW(folder, argv[1], MAX_PATH);
    WCHAR marker[MAX_PATH + 32];
    path_of(L"no-editors.txt", marker);
    editors_never_open = GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES;
    path_of(L"no-tree.txt", marker);
    crew_without_tree = GetFileAttributesW(marker) != INVALID_FILE_ATTRIBUTES;

    /* Delphi's buttons are the system's buttons under their own class name. */
    WNDCLASSW button;
    GetClassInfoW(NULL, L"BUTTON", &button);
    button.hInstance = inst;
    button.lpszClassName = L"TButton";
    button.style &= ~CS_GLOBALCLASS;
    RegisterClassW(&button);

    HBRUSH face = (HBRUSH)(COLOR_BTNFACE + 1);
    register_class(L"TfrmMain", main_proc, face);
    register_class(L"TfrmAddActors", editor_proc, face);
    register_class(L"TfrmDirectProduce", editor_proc, face);
    register_class(L"TForm", confirmation_proc, face);
    register_class(L"TDBGrid", grid_proc, NULL);
    register_class(L"THTMLTreeview", tree_proc, NULL);

    main_window = CreateWindowExW(0, L"TfrmMain", L"DVD Profiler", WS_OVERLAPPEDWINDOW, 100, 100, 720, 360, NULL,
                                  make_menu(), inst, NULL);
    for (int i = 1; i <= 9; ++i) {
        WCHAR caption[16];
        wsprintfW(caption, L"Button %d", i);
        make_button(main_window, i, caption, 10 + ((i - 1) % 5) * 78, 20 + ((i - 1) / 5) * 30);
    }
    ShowWindow(main_window, SW_SHOWNORMAL);
    UpdateWindow(main_window);
    log_event("ready");

    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
