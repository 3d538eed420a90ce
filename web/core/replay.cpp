// Replays a sequence of window events on the native core and prints the
// state after the start and after every event as one line of JSON, for the
// web tests to compare with the WebAssembly core inside the page.
//
// One event per input line:
//   bit N | up | down | ok | all | retry | paste TEXT
// where TEXT is the rest of the line with \n, \t and \\ escaped.

#include "display_json.h"
#include "session/session.h"

#include <iostream>
#include <string>

namespace {

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char c = text[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

int main() {
    bitorama::Session session;
    const auto print = [&session] {
        std::cout << bitorama::DisplayJson(session.numberRegister(), session.display()) << '\n';
    };
    print();
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string event = line.substr(0, line.find(' '));
        const std::string argument =
            line.size() > event.size() ? line.substr(event.size() + 1) : "";
        if (event == "bit")
            session.bitClick(std::stoi(argument));
        else if (event == "up")
            session.selectorStep(+1);
        else if (event == "down")
            session.selectorStep(-1);
        else if (event == "ok")
            session.ok();
        else if (event == "all")
            session.all();
        else if (event == "retry")
            session.retry();
        else if (event == "paste")
            session.loadText(unescape(argument));
        else {
            std::cerr << "unknown event: " << line << '\n';
            return 2;
        }
        print();
    }
    return 0;
}
