// The actions of a released button, against real files in a temporary
// folder, a desktop that records its requests and a recording disc tray.
#include "menu/actions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "menu/shell_launch.h"
#include "support/recording_platform.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// All the fakes append to this one log, so a test can check the order of calls across desktop,
// drives, application and the close callback by comparing a single list. A null busy pointer is
// allowed and gives no mark.
struct Recorder {
    Log log;
    const bool* busy = nullptr;
    // Reads the flag at the moment of the call, so the mark shows that the menu was busy while the
    // launch ran, which a check after the call could not.
    std::string busyMark() const { return busy && *busy ? " [busy]" : ""; }
};

// Refuses a launch in two ways, by throwing or by answering with a reason. Both come after the log
// entry is written, so a refused launch still shows in the log.
class RecordingDesktop : public Desktop {
public:
    RecordingDesktop(Recorder& r, std::set<std::string> registered)
        : r_(r), registered_(std::move(registered)) {}
    std::string launch(const std::string& verb, const std::string& file, const std::string& parameters,
                       const std::string& directory) override {
        // Empty fields keep their bars: verb OPEN, file x and nothing else gives "launch
        // OPEN|x||".
        r_.log.push_back("launch " + verb + "|" + file + "|" + parameters + "|" + directory +
                         r_.busyMark());
        if (throws) throw std::runtime_error("refused");
        return failure;
    }
    // The comparison is exact, including case and the leading dot, which is why the fixture
    // registers both ".pdf" and ".PDF".
    bool isExtensionRegistered(const std::string& extension) override {
        return registered_.count(extension) > 0;
    }
    bool throws = false;
    // Empty stands for a launch that started; other text is the reason that ends up in the told
    // sentence.
    std::string failure;  // what every launch answers

private:
    Recorder& r_;
    std::set<std::string> registered_;
};

// Only eject leaves a trace. The removal callback is dropped, so no disc removal ever fires in
// these tests.
class RecordingDrives : public Drives {
public:
    explicit RecordingDrives(Recorder& r) : r_(r) {}
    VolumeInfo volumeOf(const std::string&) override { return {}; }
    void eject(const std::string& mountPoint) override { r_.log.push_back("eject " + mountPoint); }
    void watchRemoval(const std::string&, std::function<void()>) override {}

private:
    Recorder& r_;
};

// Records minimize only. Closing reaches the log through the callback that perform puts in the
// environment.
class RecordingApplication : public test::StandInApplication {
public:
    explicit RecordingApplication(Recorder& r) : r_(r) {}
    void minimize() override { r_.log.push_back("minimize"); }

private:
    Recorder& r_;
};

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name into its argument, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/mendrix-actions-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        std::ofstream(dir_ / "Guide.PDF") << "%PDF-1.4\n";
        std::ofstream(dir_ / "notes.xyz") << "notes\n";
        // Neither the extension, which is not registered, nor an execute permission, which a
        // stream does not set, marks this file as a program.
        std::ofstream(dir_ / "install.bin") << "#!/bin/sh\nexit 0\n";
        // A folder with a registered extension, to show that a path that merely exists does not
        // count as a file to open.
        fs::create_directories(dir_ / "folder.pdf");
        // Defaults for buttons that name no fallback of their own. The parameter belongs to the
        // default viewer: a button's own UnAssExt is launched without it.
        settings_.DefUnAssExtProg = "viewer";
        settings_.DefUnAssExtParam = "--plain";
        settings_.DefNotFoundProg = "notfound.html";
        recorder_.busy = &busy_;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the whole log since the last clear, not just this call's entries, so a test that
    // calls it repeatedly must clear the log in between. The busy check also covers launches that
    // throw: the flag has to be reset on that path too.
    Log perform(const TActionButton& button, bool runningFromCD = true) {
        ActionEnvironment env{desktop_, drives_, app_, settings_, runningFromCD, "/media/disc",
                              [this] { recorder_.log.push_back("close"); }, busy_,
                              [this](const std::string& sentence) { told_.push_back(sentence); }};
        PerformActions(button, env);
        EXPECT_FALSE(busy_);
        return recorder_.log;
    }

    std::string file(const std::string& name) const { return (dir_ / name).string(); }

    static TActionButton button(const std::string& action, const std::string& params) {
        TActionButton b;
        b.Defined = true;
        b.Action = action;
        b.Params = params;
        return b;
    }

    fs::path dir_;
    // Declared before the fakes, which keep a reference to it, so it is built before them and
    // destroyed after them.
    Recorder recorder_;
    Log told_;  // what the author was told about launches
    bool busy_ = false;
    TMenuSettings settings_;
    RecordingDesktop desktop_{recorder_, {".pdf", ".PDF"}};
    RecordingDrives drives_{recorder_};
    RecordingApplication app_{recorder_};
};

// The file on disk is Guide.PDF but the button says guide.pdf. It is still found, and the desktop
// gets the name as the button spells it.
TEST_F(ActionsTest, RunOpensAnExistingRegisteredFileWithTheButtonsVerbParametersAndDirectory) {
    TActionButton b = button("RUN", file("guide.pdf"));
    b.ShellRunAction = "print";
    b.ShellRunParams = "/p";
    b.ShellRunPath = dir_.string();
    EXPECT_EQ(perform(b), (Log{"launch print|" + file("guide.pdf") + "|/p|" + dir_.string() +
                               " [busy]"}));
}

TEST_F(ActionsTest, RunChoosesItsBranchFromTheFileAndItsType) {
    struct Case {
        std::string params, unAssExt, onNotFound, expected;
    };
    // Existence is decided before type: missing.pdf with UnAssExt "reader" goes to notfound.html,
    // not to reader. A button's own OnNotFound wins over DefNotFoundProg, and empty Params count
    // as not found.
    const Case cases[] = {
        // registered, no verb configured: the verb handed on is empty
        {file("Guide.PDF"), "", "", "launch |" + file("Guide.PDF") + "||"},
        // a program counts as registered whatever its extension
        {file("install.bin"), "", "", "launch |" + file("install.bin") + "||"},
        {file("notes.xyz"), "", "", "launch OPEN|viewer|--plain|"},
        {file("notes.xyz"), "reader", "", "launch OPEN|reader||"},
        {file("missing.pdf"), "reader", "", "launch OPEN|notfound.html||"},
        {file("missing.pdf"), "", "sorry.txt", "launch OPEN|sorry.txt||"},
        {file("folder.pdf"), "", "", "launch OPEN|notfound.html||"},
        {"", "", "", "launch OPEN|notfound.html||"},
    };
    for (const auto& c : cases) {
        // Without this, the second case would compare two entries with its single expected one.
        recorder_.log.clear();
        TActionButton b = button("RUN", c.params);
        b.UnAssExt = c.unAssExt;
        b.OnNotFound = c.onNotFound;
        EXPECT_EQ(perform(b), Log{c.expected + " [busy]"}) << c.params;
    }
}

// The keywords stand in reverse order in the text. RUN takes all of Params, " -x" included, as a
// file name, finds no such file and opens the fallback, while WINEXEC hands the same string on
// unsplit.
TEST_F(ActionsTest, AllKeywordsRunInTheirFixedOrderWhateverTheText) {
    const Log expected = {
        "launch OPEN|notfound.html|| [busy]",
        "launch OPEN|" + file("notes.xyz") + " -x|| [busy]",
        "minimize",
        "eject /media/disc",
        "close",
    };
    EXPECT_EQ(perform(button("CLOSE EJECT MINIMIZE WINEXEC RUN", file("notes.xyz") + " -x")),
              expected);
}

// "TRUNCLOSET" contains RUN and then CLOSE. With empty Params, RUN takes the not-found fallback.
TEST_F(ActionsTest, KeywordsCountInsideLongerWords) {
    EXPECT_EQ(perform(button("TRUNCLOSET", "")),
              (Log{"launch OPEN|notfound.html|| [busy]", "close"}));
}

// With runningFromCD false the eject is dropped, yet CLOSE after it still runs.
TEST_F(ActionsTest, EjectOnlyFromADisc) {
    EXPECT_EQ(perform(button("EJECT,CLOSE", ""), false), Log{"close"});
}

TEST_F(ActionsTest, NoKeywordDoesNothing) { EXPECT_EQ(perform(button("NOTHING", file("notes.xyz"))), Log{}); }

TEST_F(ActionsTest, AFailingLaunchIsSwallowedAndTheRemainingActionsRun) {
    desktop_.throws = true;
    EXPECT_EQ(perform(button("WINEXEC MINIMIZE", "x")), (Log{"launch OPEN|x|| [busy]", "minimize"}));
    // Called directly and not through PerformActions, so the entry has no busy mark. An exception
    // that got out of ShellOpen would fail the test here.
    ShellOpen(desktop_, "mailto:a@b");
    EXPECT_EQ(recorder_.log.back(), "launch OPEN|mailto:a@b||");
}

// What the author reads on standard error when nothing started: the file,
// what the menu tried instead, and the desktop's reason.
TEST_F(ActionsTest, ALaunchThatStartsNothingIsToldInOneSentence) {
    // The desktop refuses every launch, the fallback's included, so a sentence names both the file
    // and the fallback that was tried.
    desktop_.failure = "no application is installed for application/pdf";
    struct Case {
        std::string action, params, unAssExt, onNotFound, notFoundProg, told;
    };
    const Case cases[] = {
        {"RUN", file("Guide.PDF"), "", "", "notfound.html",
         "'" + file("Guide.PDF") + "' did not open: no application is installed for application/pdf"},
        {"RUN", file("notes.xyz"), "", "", "notfound.html",
         "'" + file("notes.xyz") + "' has no application installed for its type (.xyz), and its fallback 'viewer' "
                                   "did not start: no application is installed for application/pdf"},
        {"RUN", file("missing.pdf"), "", "sorry.txt", "",
         "'" + file("missing.pdf") + "' was not found, and its fallback 'sorry.txt' did not start: "
                                     "no application is installed for application/pdf"},
        {"RUN", file("missing.pdf"), "", "", "",
         "'" + file("missing.pdf") + "' was not found, and neither OnNotFound nor DefNotFoundProg is set"},
        {"RUN", "", "", "", "", "RUN has no Params, and neither OnNotFound nor DefNotFoundProg is set"},
        {"WINEXEC", "https://example.org", "", "", "",
         "'https://example.org' did not open: no application is installed for application/pdf"},
    };
    for (const auto& c : cases) {
        told_.clear();
        // Set for each case because the value from SetUp would supply a fallback where the case
        // needs none.
        settings_.DefNotFoundProg = c.notFoundProg;
        TActionButton b = button(c.action, c.params);
        b.UnAssExt = c.unAssExt;
        b.OnNotFound = c.onNotFound;
        perform(b);
        EXPECT_EQ(told_, Log{c.told}) << c.action << " " << c.params;
    }
    desktop_.failure.clear();
    told_.clear();
    // Guide.PDF exists and is registered, so RUN needs no fallback and both launches succeed.
    perform(button("RUN WINEXEC", file("Guide.PDF")));
    EXPECT_EQ(told_, Log{}) << "a launch the desktop took is not told";
}

}  // namespace
}  // namespace mendrix::test
