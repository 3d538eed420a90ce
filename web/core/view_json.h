#pragma once
// The session's answers as JSON, for the web page and for the native
// replay driver that checks the page against the native core: the view,
// control by control, and the outcome of an event. Written from View and
// Outcome field by field, so that a control the view gains reaches the page
// with no change here.

#include "register/display.h"
#include "session/session.h"

#include <string>
#include <string_view>

namespace bitorama {

// A JSON string literal, quotes included. The text is UTF-8 and is copied
// as it is, apart from the quote, the backslash and control characters.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

// "#rrggbb" in lower-case hex digits.
std::string ColourText(Rgb colour);

// {"controls":{NAME:{"text"?,"visible","enabled","accessibleName",
// "description"},...},"panels":[...],"bits":[{"set","fill","button","shape",
// "toolTip","changed"?},...],"selector":N,"runOutcome":"...","total":"DIGITS",
// "aids":{"shown":B, and while shown "buttons":{NAME:{as a control}},
// "sentence","totalChanged":MARKS,"hexChanged":MARKS,"groupParts":[{"name",
// "label","accessibleName","description","spoken","low","high","pointed"}],
// "spelledParts":[...],"totalPointed":MARKS,"panelPointed":[MARKS,...]}}; the total
// as a string of digits, since a JavaScript number cannot hold every 63-bit
// value. With the view the page shows as `before`, only what differs from
// it: {"changes":true,"controls":{the controls that changed},"bits":{"N":...},
// and the other fields where they changed}.
std::string ViewJson(const View& view, const View* before = nullptr);

// {"handled":B,"focus":"NAME"?,"menu":{"active":N,"atFocus":B}?,
// "menuClosed":true?,"message":{"name","title","text"}?,"messageClosed":true?,
// "clipboard":"TEXT"?,"readClipboard":true?,"zoom":"in|out|reset"?,
// "close":true?,"announcement":"..."?,"aidsShown":B?}: only what the event
// brought.
std::string OutcomeJson(const Outcome& outcome);

} // namespace bitorama
