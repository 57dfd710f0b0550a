/*
 * Starts files, folders and addresses through GIO and GLib, giving an empty string on success and
 * a short reason otherwise. The verb leads launch to open or explore; open takes its target as an
 * address first, then as a path, then as a program on PATH, and either spawns it or hands it to
 * the default application for its type. The extension check runs apart from this and looks only at
 * where the default application's desktop file is installed.
 */
#include "platform/linux/gio_desktop.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

#include "platform/file_system.h"
#include "platform/linux/windows_arguments.h"
#include "platform/posix/program_command.h"

namespace mendrix::linux_platform {

namespace {

// Changes A to Z only, so the result does not depend on the locale and the bytes of multi-byte
// UTF-8 characters pass through untouched.
std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    return s;
}

bool isAddress(const std::string& target) {
    if (lowerAscii(target.substr(0, 7)) == "mailto:") return true;
    const size_t colon = target.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letter(target[0])) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// The error's message, or empty without one; frees the error.
std::string takeMessage(GError*& error) {
    std::string message = error ? error->message : "";
    g_clear_error(&error);
    return message;
}

std::string spawn(const std::vector<std::string>& argv, const std::string& directory) {
    std::vector<char*> raw;
    // These pointers borrow from argv, which outlives the call; GLib wants a null-terminated array
    // of non-const pointers.
    for (const auto& a : argv) raw.push_back(const_cast<char*>(a.c_str()));
    raw.push_back(nullptr);
    GError* error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the child itself.
    g_spawn_async(directory.c_str(), raw.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
                  nullptr, &error);
    return takeMessage(error);
}

std::string launchWithApp(GAppInfo* app, const std::string& path) {
    GFile* file = g_file_new_for_path(path.c_str());
    // A one-element list on the stack is enough, since it is needed only during the launch call;
    // it must not be freed with g_list_free.
    GList files = {file, nullptr, nullptr};
    GError* error = nullptr;
    g_app_info_launch(app, &files, nullptr, &error);
    g_object_unref(file);
    return takeMessage(error);
}

std::string openWithDefaultApp(const std::string& path) {
    GFile* file = g_file_new_for_path(path.c_str());
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                        G_FILE_QUERY_INFO_NONE, nullptr, nullptr);
    g_object_unref(file);
    if (!info) return "its type cannot be read";
    const std::string type = g_file_info_get_content_type(info) ? g_file_info_get_content_type(info) : "";
    g_object_unref(info);
    // The returned application is a reference this function owns, so each path that gets one must
    // unref it.
    GAppInfo* app = type.empty() ? nullptr : g_app_info_get_default_for_type(type.c_str(), FALSE);
    if (!app) return "no application is installed for " + (type.empty() ? std::string("its type") : type);
    std::string why = launchWithApp(app, path);
    g_object_unref(app);
    return why;
}

std::string openInFileManager(const std::string& path) {
    GAppInfo* app = g_app_info_get_default_for_type("inode/directory", FALSE);
    if (!app) return "no file manager is installed";
    std::string why = launchWithApp(app, path);
    g_object_unref(app);
    return why;
}

// The disc name as an absolute path of something that exists. A bare
// program name that names nothing here is looked up on PATH, as the
// Windows shell looks up its programs.
std::optional<std::string> locate(const std::string& name) {
    struct stat st;
    const std::string resolved = ResolvePath(name);
    // The name as a path wins over PATH, so a file in the current directory hides an installed
    // program of the same name.
    if (::stat(resolved.c_str(), &st) == 0) return ExpandFullPath(resolved);
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    gchar* found = g_find_program_in_path(name.c_str());
    if (!found) return std::nullopt;
    std::string path = found;
    g_free(found);
    return path;
}

std::string open(const std::string& file, const std::string& parameters, const std::string& directory) {
    if (file.empty()) return "no file is named";
    if (isAddress(file)) {
        GError* error = nullptr;
        if (g_app_info_launch_default_for_uri(file.c_str(), nullptr, &error)) return {};
        const std::string why = takeMessage(error);
        // GIO's own words for a scheme without a handler are "Operation not supported".
        const std::string scheme = lowerAscii(file.substr(0, file.find(':')));
        // Looked up only after the launch failed, to tell a missing handler from another failure.
        // For "mailto:a@b" the scheme is "mailto".
        GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme.c_str());
        if (!handler) return "no application is installed for x-scheme-handler/" + scheme;
        g_object_unref(handler);
        return why;
    }
    const auto path = locate(file);
    if (!path) return "no such file";
    struct stat st;
    // locate returns only a path, so the kind of file is read here; the file may also have gone
    // since.
    if (::stat(path->c_str(), &st) != 0) return "no such file";
    if (S_ISDIR(st.st_mode)) return openWithDefaultApp(*path);
    if (!S_ISREG(st.st_mode)) return "not a file or folder";
    // Parameters and directory count only when a command comes back; a document goes to its
    // application without them.
    if (auto command = ProgramCommand(*path)) {
        for (auto& argument : SplitWindowsArguments(parameters)) command->push_back(argument);
        const std::string where =
            directory.empty() ? CurrentDirectory() : ExpandFullPath(ResolvePath(directory));
        return spawn(*command, where);
    }
    return openWithDefaultApp(*path);
}

// Unlike open, this never searches PATH, and a missing folder gets the same answer as a file that
// is not a folder.
std::string explore(const std::string& file) {
    if (file.empty()) return "no folder is named";
    if (isAddress(file)) return "explore opens only folders";
    const std::string path = ExpandFullPath(ResolvePath(file));
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "explore opens only folders";
    return openInFileManager(path);
}

bool under(const std::string& path, std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // Trimming first makes "/usr/share/" and "/usr/share" both give "/usr/share/applications/".
    // The closing slash keeps a sibling such as "/usr/share/applications-old/" from matching.
    const std::string prefix = dir + "/applications/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

bool installedSystemWide(const std::string& desktopFile) {
    // Tested first, so the user's own directory is refused even if it is also listed among the
    // system ones.
    if (under(desktopFile, g_get_user_data_dir())) return false;
    for (const gchar* const* dir = g_get_system_data_dirs(); *dir; ++dir) {
        if (under(desktopFile, *dir)) return true;
    }
    return false;
}

}  // namespace

std::string GioDesktop::launch(const std::string& verb, const std::string& file,
                               const std::string& parameters, const std::string& directory) {
    // GLib reports through GError, but the string, vector and path work can throw, and the
    // interface promises that launch does not.
    try {
        const std::string v = lowerAscii(verb);
        if (v.empty() || v == "open") return open(file, parameters, directory);
        if (v == "explore") return explore(file);
        return "the verb '" + verb + "' starts nothing on Linux (only open and explore do)";
    } catch (const std::exception& e) {
        return e.what();
    }
}

bool GioDesktop::isExtensionRegistered(const std::string& extension) {
    if (extension.empty()) return true;
    // The type is guessed from a name alone, with no data, so the extension is given a stem:
    // ".txt" becomes "x.txt".
    const std::string name = "x" + extension;
    gchar* type = g_content_type_guess(name.c_str(), nullptr, 0, nullptr);
    if (!type) return false;
    GAppInfo* app = g_content_type_is_unknown(type) ? nullptr
                                                    : g_app_info_get_default_for_type(type, FALSE);
    g_free(type);
    if (!app) return false;
    bool registered = false;
    if (G_IS_DESKTOP_APP_INFO(app)) {
        // The file name belongs to app, so it has to be examined before the unref below. It can be
        // null, which counts as not registered.
        const char* file = g_desktop_app_info_get_filename(G_DESKTOP_APP_INFO(app));
        registered = file && installedSystemWide(file);
    }
    g_object_unref(app);
    return registered;
}

}  // namespace mendrix::linux_platform
