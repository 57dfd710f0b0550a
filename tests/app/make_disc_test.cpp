// scripts/make-disc: the disc image and its autostart file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace mendrix::test {
namespace {


struct Outcome {
    int status;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome outcome{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    outcome.status = ::pclose(pipe);
    return outcome;
}

std::string shellQuoted(const std::string& path) { return "'" + path + "'"; }

// A stand-in for the menu program that notes where it ran and with what.
void writeRecordingProgram(const std::filesystem::path& path, const std::string& name) {
    test::writeFile(path, "#!/bin/sh\necho \"" + name + " in $(pwd) with $*\" > \"$MENDRIX_RECORD\"\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// Whether one of the supplementary volume descriptors carries Joliet's escape sequence.
bool hasJoliet(const std::string& image) {
    const std::string bytes = test::readFile(image);
    for (size_t at = 16 * 2048; at + 2048 <= bytes.size(); at += 2048) {
        if (bytes.compare(at + 1, 5, "CD001") != 0 || uint8_t(bytes[at]) == 255) break;
        if (bytes[at] == 2 && bytes.compare(at + 88, 2, "%/") == 0) return true;
    }
    return false;
}

class MakeDisc : public ::testing::Test {
protected:
    void SetUp() override {
        if (run("command -v xorriso").status != 0) GTEST_SKIP() << "xorriso is not installed";
        test::writeFile(dir / "disc/mendrix.ini", "[main]\nProgram=Fixture\n");
        test::writeFile(dir / "disc/info/readme.txt", "hello\n");
        writeRecordingProgram(dir / "bin/mendrix", "disc copy");
    }
    Outcome makeDisc(const std::string& folder) {
        return run(shellQuoted(std::string(MENDRIX_SOURCE_DIR) + "/scripts/make-disc") + " " + shellQuoted((dir / "bin/mendrix").string()) +
                   " " + shellQuoted(folder) + " " + shellQuoted(image));
    }

    test::TempDir dir;
    std::string image = (dir / "out/disc.iso").string();
};

TEST_F(MakeDisc, ImageHoldsTheFolderTheProgramAndAnExecutableAutostartFile) {
    const Outcome made = makeDisc((dir / "disc").string());
    ASSERT_EQ(made.status, 0) << made.output;

    const Outcome listing = run("xorriso -indev " + shellQuoted(image) + " -lsl / /info");
    ASSERT_EQ(listing.status, 0) << listing.output;
    for (const char* entry : {"'autorun.sh'", "'mendrix'"}) {
        const size_t at = listing.output.find(entry);
        ASSERT_NE(at, std::string::npos) << entry << "\n" << listing.output;
        const size_t lineStart = listing.output.rfind('\n', at) + 1;
        EXPECT_EQ(listing.output.compare(lineStart, 10, "-r-xr-xr-x"), 0) << entry << "\n" << listing.output;
    }
    EXPECT_NE(listing.output.find("'mendrix.ini'"), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("'readme.txt'"), std::string::npos) << listing.output;

    const Outcome pvd = run("xorriso -indev " + shellQuoted(image) + " -pvd_info");
    EXPECT_NE(pvd.output.find("Volume Id    : MENDRIX_DEMO"), std::string::npos) << pvd.output;
    EXPECT_TRUE(hasJoliet(image));
    EXPECT_FALSE(std::filesystem::exists((dir / "disc/autorun.sh").string()));
    EXPECT_FALSE(std::filesystem::exists((dir / "disc/mendrix").string()));
}

TEST_F(MakeDisc, AutostartFileRunsTheMenuFromTheMediumOrFromPath) {
    ASSERT_EQ(makeDisc((dir / "disc").string()).status, 0);
    const std::string medium = (dir / "medium").string();
    const Outcome extracted = run("xorriso -osirrox on -indev " + shellQuoted(image) + " -extract / " + shellQuoted(medium));
    ASSERT_EQ(extracted.status, 0) << extracted.output;
    writeRecordingProgram(dir / "path/mendrix", "installed");
    const std::string record = (dir / "record").string();
    const std::string start = "cd / && MENDRIX_RECORD=" + shellQuoted(record) + " PATH=" + shellQuoted((dir / "path").string()) +
                              ":/usr/bin:/bin " + shellQuoted(medium + "/autorun.sh");

    ASSERT_EQ(run(start).status, 0);
    EXPECT_EQ(test::readFile(record), "disc copy in " + medium + " with mendrix.ini\n");

    std::filesystem::permissions(medium, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    std::filesystem::remove(medium + "/mendrix");
    ASSERT_EQ(run(start).status, 0);
    EXPECT_EQ(test::readFile(record), "installed in " + medium + " with mendrix.ini\n");
}

TEST_F(MakeDisc, RefusesAFolderWithoutConfigurationFile) {
    std::filesystem::create_directories((dir / "empty").string());
    const Outcome made = makeDisc((dir / "empty").string());
    EXPECT_NE(made.status, 0);
    EXPECT_NE(made.output.find("mendrix.ini"), std::string::npos) << made.output;
    EXPECT_FALSE(std::filesystem::exists(image));
}

}  // namespace
}  // namespace mendrix::test
