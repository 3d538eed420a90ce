#pragma once
// Reads tests/scenarios/*.txt, the table of user steps and checks that the
// core's session test and the window's tests both run (the page's tests read
// the same file in JavaScript). Plain C++: the core tests link no Qt widgets.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace scenarios {

struct Step {
    std::string Verb;     // focus, click, key, clipboard, menu, choose, or "=>" for a check
    std::string Argument; // the rest of the line
    int Line = 0;
};

struct Scenario {
    std::string Name;
    std::string Only; // "", "window" or "page"
    std::vector<Step> Steps;
};

inline std::vector<Scenario> Read(const std::string& path) {
    std::vector<Scenario> table;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("== ", 0) == 0) {
            table.push_back({line.substr(3), {}, {}});
            continue;
        }
        if (table.empty())
            continue;
        const std::size_t space = line.find(' ');
        Step step{line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1),
                  number};
        if (step.Verb == "only")
            table.back().Only = step.Argument;
        else
            table.back().Steps.push_back(std::move(step));
    }
    return table;
}

// "verdicts +2 -3" -> the verdict texts it names, as the window shows them.
inline std::vector<std::string> VerdictTexts(const std::string& list) {
    std::vector<std::string> texts;
    if (list == "none")
        return texts;
    std::istringstream words(list);
    std::string word;
    while (words >> word) {
        const bool divisible = word[0] == '+';
        texts.push_back(std::string(divisible ? "" : "nicht ") + "teilbar durch " + word.substr(1) +
                        "!!!");
    }
    return texts;
}

} // namespace scenarios
