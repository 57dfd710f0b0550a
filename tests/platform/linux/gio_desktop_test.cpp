// GioDesktop against a sandboxed desktop: XDG folders in a temporary
// folder, handler applications that record what they were asked to open.
//
// GIO reads the XDG folders and indexes the applications once per process,
// so each request runs in a fresh copy of this test program, started with
// the sandbox's environment: it performs the request before main and exits.
#include "platform/linux/gio_desktop.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <tuple>

// POSIX leaves it to the program to declare this. probe() starts from these entries when it builds
// the environment of the new process.
extern char** environ;

namespace mendrix::test {

using namespace linux_platform;
namespace {

namespace fs = std::filesystem;

// Unset and empty look the same to callers, so an empty verb or folder can be handed over as an
// empty variable.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Kept apart from 0, 2 and 3, which the probe uses itself, and from 1, with which a failing
// googletest program exits. A copy that went wrong is thus not taken for an answer.
constexpr int kRegistered = 10;
constexpr int kNotRegistered = 11;

// Initialising this constant is what runs a request, ahead of main and so ahead of any test. In
// the normal test process the variable is unset and the value is just false. In a probe the lambda
// does not return: each path after the first check ends in _exit.
const bool kIsProbe = [] {
    const std::string request = variable("MENDRIX_DESKTOP_PROBE");
    if (request.empty()) return false;
    // Done before the desktop object exists, since relative names and a missing working folder are
    // resolved against the disc folder.
    if (::chdir(variable("PROBE_CWD").c_str()) != 0) _exit(3);
    GioDesktop desktop;
    if (request == "launch") {
        const std::string why = desktop.launch(variable("PROBE_VERB"), variable("PROBE_FILE"),
                                               variable("PROBE_PARAMS"), variable("PROBE_DIR"));
        // The temporary stream is closed at the end of this statement. That matters because _exit
        // below flushes no streams.
        std::ofstream(variable("PROBE_REASON")) << why;
        _exit(0);
    }
    if (request == "registered") {
        _exit(desktop.isExtensionRegistered(variable("PROBE_EXT")) ? kRegistered : kNotRegistered);
    }
    // An unknown request gets a code of its own instead of falling through to the tests, which
    // would start further probes.
    _exit(2);
}();

// The stream closes before the permissions are set, and a script must be closed for writing before
// it can be started. Setting the mode outright makes it independent of the umask.
void writeFile(const fs::path& path, const std::string& text, fs::perms perms = fs::perms(0644)) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
    fs::permissions(path, perms);
}

// The record line a handler or program writes: fields joined by '|'.
std::string recorder(const fs::path& record, const std::string& first) {
    // The first field stands in double quotes, so $tag, $(pwd) or $0 is expanded when the script
    // runs, not here. The braces gather the whole line under one redirection. For tag doc and one
    // argument /x the line is "doc|/x".
    return "{ printf '%s' \"" + first + "\"; for a in \"$@\"; do printf '|%s' \"$a\"; done; "
           "printf '\\n'; } >> '" + record.string() + "'\n";
}

// The sandbox folder is built once and shared by the tests; between tests just the record is
// removed. A launch goes through a fresh process, and what it started reports back through
// record.txt, as the handler may outlive the probe.
class GioDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/mendrix-desktop-XXXXXX";
        // mkdtemp replaces the six X's in place, which is why the pattern is a writable array and
        // not a literal.
        root_ = ::mkdtemp(pattern);
        const fs::path handler = root_ / "handler.sh";
        // shift takes the tag off the arguments, leaving what the desktop put in place of %f or
        // %u.
        writeFile(handler, "#!/bin/sh\ntag=$1; shift\n" + recorder(record(), "$tag"),
                  fs::perms(0755));
        // Installs an application by writing its desktop entry. The tag in the Exec line is how
        // the shared handler script tells which application was chosen.
        auto application = [&](const fs::path& dir, const std::string& id, const std::string& tag,
                               const std::string& code, const std::string& types) {
            writeFile(dir / "applications" / (id + ".desktop"),
                      "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=" +
                          handler.string() + " " + tag + " " + code + "\nMimeType=" + types + "\n");
        };
        // Becomes XDG_DATA_DIRS in the probe and so plays the part of the system-wide
        // installation.
        const fs::path system = root_ / "system";
        application(system, "mendrix-doc", "doc", "%f", "application/x-mendrix-doc;");
        application(system, "mendrix-folder", "folder", "%f", "inode/directory;");
        // %u asks for an address, where %f in the entries above asks for a local file path.
        application(system, "mendrix-web", "web", "%u",
                    "x-scheme-handler/https;x-scheme-handler/mailto;");
        // Goes to the user's own data folder instead, so .muser has a default application that is
        // not installed system-wide.
        application(root_ / "data-home", "mendrix-user", "user", "%f",
                    "application/x-mendrix-user;");
        // Each line is weight, type and file pattern. Both types are known system-wide, so .mdoc
        // and .muser differ just in where their application is installed.
        writeFile(system / "mime" / "globs2",
                  "50:application/x-mendrix-doc:*.mdoc\n50:application/x-mendrix-user:*.muser\n");
        writeFile(root_ / "config-home" / "mimeapps.list",
                  "[Default Applications]\n"
                  "application/x-mendrix-doc=mendrix-doc.desktop\n"
                  "application/x-mendrix-user=mendrix-user.desktop\n"
                  "inode/directory=mendrix-folder.desktop\n"
                  "x-scheme-handler/https=mendrix-web.desktop\n"
                  "x-scheme-handler/mailto=mendrix-web.desktop\n");
        // Stays empty; it keeps the machine's own configuration folders out of the lookup.
        fs::create_directories(root_ / "config-dirs");

        const fs::path disc = root_ / "disc";
        // Stored in capitals while the tests ask for readme.mdoc, so the lookup has to ignore
        // case, as a disc made for Windows expects.
        writeFile(disc / "README.MDOC", "read me\n");
        writeFile(disc / "notes.unknowable", "notes\n");
        // The working folder is part of the first field, so a test can see where the program was
        // started.
        writeFile(disc / "Tools" / "tool.sh", "#!/bin/sh\n" + recorder(record(), "tool|$(pwd)"),
                  fs::perms(0755));
        // Written with the default mode 0644, so it has no run bit.
        writeFile(disc / "SETUP.SH", "#!/bin/sh\n" + recorder(record(), "script|$0"));
        fs::create_directories(disc / "Docs");
        fs::create_directories(disc / "Work Dir");
    }

    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Removing a missing file is no error here. Tests that loop over several requests call this
    // themselves, or the lines of one round would show up in the next.
    void SetUp() override { fs::remove(record()); }

    static fs::path record() { return root_ / "record.txt"; }
    static fs::path disc() { return root_ / "disc"; }

    // Runs one request in a fresh process; its exit code.
    static int probe(const std::map<std::string, std::string>& request) {
        std::map<std::string, std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const size_t eq = entry.find('=');
            if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        // Without these the probe cannot tell which display or desktop the tests happen to run
        // under.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"}) env.erase(name);
        env["XDG_DATA_HOME"] = (root_ / "data-home").string();
        env["XDG_DATA_DIRS"] = (root_ / "system").string();
        env["XDG_CONFIG_HOME"] = (root_ / "config-home").string();
        env["XDG_CONFIG_DIRS"] = (root_ / "config-dirs").string();
        // Points at a socket that the sandbox does not create, which keeps requests away from the
        // user's real session bus.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (root_ / "no-bus").string();
        env["PROBE_CWD"] = disc().string();
        // Copied last, so a request's own variables win over inherited ones.
        for (const auto& [k, v] : request) env[k] = v;

        std::vector<std::string> entries;
        for (const auto& [k, v] : env) entries.push_back(k + "=" + v);
        std::vector<char*> envp;
        // The pointers lead into the strings of entries, so that vector must be complete first;
        // growing it afterwards could move them.
        for (auto& e : entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe";
        // No arguments are passed on, so the copy takes its orders from the environment alone.
        char* argv[] = {self.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A probe killed by a signal gives -1, the same as one that could not be started, and
        // matches no expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static void launch(const std::string& verb, const std::string& file,
                       const std::string& params = "", const std::string& dir = "") {
        // The assertion leaves this helper, not the test that called it. An exit code of 0 says
        // that the request was carried out, not that anything was opened; reason() tells that.
        ASSERT_EQ(probe({{"MENDRIX_DESKTOP_PROBE", "launch"},
                         {"PROBE_VERB", verb},
                         {"PROBE_FILE", file},
                         {"PROBE_PARAMS", params},
                         {"PROBE_DIR", dir},
                         {"PROBE_REASON", (root_ / "reason.txt").string()}}),
                  0);
    }

    // Why the last launch started nothing; empty when it started something.
    static std::string reason() {
        // The probe truncates the file on each launch, so no text is left over from an earlier
        // one.
        std::ifstream in(root_ / "reason.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static int registered(const std::string& extension) {
        return probe({{"MENDRIX_DESKTOP_PROBE", "registered"}, {"PROBE_EXT", extension}});
    }

    // The record's lines once a launched handler has written one, or after
    // the wait when nothing comes.
    static std::vector<std::string> recorded(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(record());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            // A line counts as complete once its newline is there; until then the handler may
            // still be writing, and the loop looks again after 20 ms.
            if (!s.empty() && s.back() == '\n') {
                std::vector<std::string> lines;
                std::istringstream split(s);
                for (std::string line; std::getline(split, line);) lines.push_back(line);
                return lines;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    // An absence cannot be awaited, so this gives a wrongly started handler 400 ms to show itself.
    static std::vector<std::string> nothingRecorded() {
        return recorded(std::chrono::milliseconds(400));
    }

    // Inline, so it needs no definition outside the class. It is empty until SetUpTestSuite fills
    // it.
    static inline fs::path root_;
};

using Lines = std::vector<std::string>;

TEST_F(GioDesktopTest, OpensADocumentWithItsDefaultApplicationForEveryOpenVerb) {
    for (const std::string verb : {"", "open", "OPEN", "Open"}) {
        SetUp();
        launch(verb, "readme.mdoc", "ignored parameters", "Docs");
        // One field after the tag: neither the parameters nor the folder reaches the application
        // of a document. The path is in the spelling found on the disc.
        EXPECT_EQ(recorded(), Lines{"doc|" + (disc() / "README.MDOC").string()}) << "verb " << verb;
        EXPECT_EQ(reason(), "") << "verb " << verb;
    }
}

TEST_F(GioDesktopTest, StartsAProgramWithItsArgumentsUninterpretedInItsDirectory) {
    // The path uses a backslash and the wrong case on purpose. In the parameters \" stands for a
    // quote inside a quoted part, and the two backslashes before the last quote give one backslash
    // and open a quoted part, so a\\"b c" arrives as the single argument a\b c.
    launch("open", R"(tools\TOOL.SH)",
           R"x(plain "with blank" "say \"hi\"" ; "$(touch pwned)" "`touch pwned2`" a\\"b c")x",
           R"(work dir)");
    EXPECT_EQ(recorded(), Lines{"tool|" + (disc() / "Work Dir").string() +
                                R"x(|plain|with blank|say "hi"|;|$(touch pwned)|`touch pwned2`|a\b c)x"});
    // Had a shell seen the parameters, the touch commands would have made these files in the
    // program's working folder.
    EXPECT_FALSE(fs::exists(disc() / "Work Dir" / "pwned"));
    EXPECT_FALSE(fs::exists(disc() / "Work Dir" / "pwned2"));
}

TEST_F(GioDesktopTest, StartsAProgramInTheCurrentDirectoryWithoutOne) {
    launch("", "Tools/tool.sh");
    // The probe changed into the disc folder before launching, so that is the folder the tool
    // reports.
    EXPECT_EQ(recorded(), Lines{"tool|" + disc().string()});
}

TEST_F(GioDesktopTest, RunsAScriptWithoutTheRunBitThroughItsInterpreter) {
    launch("open", "setup.sh", R"(one "two three")");
    // $0 is the script's full path, and the quoted words stay one argument on their way through
    // the interpreter.
    EXPECT_EQ(recorded(), Lines{"script|" + (disc() / "SETUP.SH").string() + "|one|two three"});
}

TEST_F(GioDesktopTest, OpensAndExploresAFolderInTheFileManager) {
    for (const std::string verb : {"open", "Explore"}) {
        SetUp();
        launch(verb, "docs");
        // Folders go through the same default application lookup as documents, under the type
        // inode/directory.
        EXPECT_EQ(recorded(), Lines{"folder|" + (disc() / "Docs").string()}) << "verb " << verb;
    }
}

TEST_F(GioDesktopTest, OpensAddressesWithTheSchemeHandler) {
    for (const std::string address : {"https://example.org/a?b=1&c=2", "mailto:author@example.org"}) {
        SetUp();
        launch("open", address);
        // The address has to arrive unchanged, including the ? and & of its query.
        EXPECT_EQ(recorded(), Lines{"web|" + address});
    }
}

TEST_F(GioDesktopTest, StartsNothingForOtherVerbsOrMissingFilesAndSaysWhy) {
    // Verb, file and the exact reason. The unknown extension ends up as text/plain, for which the
    // sandbox installs no application.
    const std::tuple<std::string, std::string, std::string> requests[] = {
        {"print", "readme.mdoc", "the verb 'print' starts nothing on Linux (only open and explore do)"},
        {"print", "Tools/tool.sh", "the verb 'print' starts nothing on Linux (only open and explore do)"},
        {"explore", "readme.mdoc", "explore opens only folders"},
        {"edit", "https://example.org", "the verb 'edit' starts nothing on Linux (only open and explore do)"},
        {"open", "missing.mdoc", "no such file"},
        {"open", "", "no file is named"},
        {"open", "notes.unknowable", "no application is installed for text/plain"},
    };
    for (const auto& [verb, file, why] : requests) {
        SetUp();
        launch(verb, file);
        // Waiting comes before reading the reason, so each of the seven rows costs the full 400
        // ms.
        EXPECT_EQ(nothingRecorded(), Lines{}) << verb << " " << file;
        EXPECT_EQ(reason(), why) << verb << " " << file;
    }
    SetUp();
    launch("open", "gopher://example.org/");
    // The scheme has no handler in the sandbox; the test asks just that the reason names the type
    // that was looked for.
    EXPECT_NE(reason().find("x-scheme-handler/gopher"), std::string::npos) << reason();
}

TEST_F(GioDesktopTest, CountsOnlyApplicationsInstalledSystemWideAsRegistered) {
    // The extension is matched whatever its case. An empty one counts as registered, while a lone
    // dot does not, and .muser fails because its application is in the user's folder alone.
    const std::pair<std::string, int> cases[] = {
        {".mdoc", kRegistered},     {".MDOC", kRegistered},        {"", kRegistered},
        {".muser", kNotRegistered}, {".nothing", kNotRegistered},  {".", kNotRegistered},
    };
    for (const auto& [extension, expected] : cases) {
        EXPECT_EQ(registered(extension), expected) << "extension " << extension;
    }
}

}  // namespace
}  // namespace mendrix::test
