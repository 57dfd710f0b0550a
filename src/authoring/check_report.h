// Compiler-style findings about a disc: "file:line: warning: text", sorted
// by file and line when written out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace mendrix {

class CheckReport {
public:
    // Findings with no file of their own are about `mainFile`.
    explicit CheckReport(std::string mainFile) : mainFile_(std::move(mainFile)) {}

    // Line 0: the finding is about the file as a whole and gets no number.
    void warning(int line, const std::string& text) { add(mainFile_, line, false, text); }
    void error(int line, const std::string& text) { add(mainFile_, line, true, text); }
    void warningIn(const std::string& file, const std::string& text) { add(file, 0, false, text); }
    void errorIn(const std::string& file, const std::string& text) { add(file, 0, true, text); }

    bool clean() const { return findings_.empty(); }
    int errors() const {
        int count = 0;
        for (const auto& f : findings_) count += f.error ? 1 : 0;
        return count;
    }
    // Every finding, one a line; nothing when clean.
    void write(std::ostream& out) const;

private:
    struct Finding {
        std::string file;
        int line;
        bool error;
        std::string text;
    };
    void add(const std::string& file, int line, bool error, const std::string& text) {
        findings_.push_back({file, line, error, text});
    }

    std::string mainFile_;
    std::vector<Finding> findings_;
};

}  // namespace mendrix
