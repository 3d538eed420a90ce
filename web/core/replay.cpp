// Replays a sequence of user events on the native core through the page's
// own entry point (bitorama_event, compiled natively) and prints the view
// after the start and after every event as one line of JSON, for the web
// tests to compare with the WebAssembly core inside the page.
//
// One event per input line:
//   click NAME [STEP] | key CHORD | paste TEXT
// where TEXT is the rest of the line with \n, \t and \\ escaped. A refused
// paste's message is closed, as its OK button would, before the next event.

#include <iostream>
#include <string>

extern "C" const char* bitorama_event(const char* kind, const char* name, const char* text,
                                      int length, int arg);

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

// The view part of an answer.
std::string view() {
    const std::string answer = bitorama_event("view", "", "", 0, 0);
    const std::string key = ",\"view\":";
    const std::size_t at = answer.find(key);
    return answer.substr(at + key.size(), answer.size() - at - key.size() - 1);
}

} // namespace

int main() {
    bitorama_event("start", "", "", 0, 0);
    std::cout << view() << '\n';
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string event = line.substr(0, line.find(' '));
        std::string argument = line.size() > event.size() ? line.substr(event.size() + 1) : "";
        if (event == "click") {
            const std::size_t space = argument.find(' ');
            const int step = space == std::string::npos ? 0 : std::stoi(argument.substr(space + 1));
            bitorama_event("click", argument.substr(0, space).c_str(), "", 0, step);
        } else if (event == "key") {
            bitorama_event("key", argument.c_str(), "", 0, 0);
        } else if (event == "paste") {
            const std::string text = unescape(argument);
            const std::string answer =
                bitorama_event("paste", "", text.data(), static_cast<int>(text.size()), 0);
            if (answer.find("\"message\":") != std::string::npos)
                bitorama_event("closeMessage", "", "", 0, 0);
        } else {
            std::cerr << "unknown event: " << line << '\n';
            return 2;
        }
        std::cout << view() << '\n';
    }
    return 0;
}
