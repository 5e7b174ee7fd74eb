// A scenario: the steps a person would take with the host, as JSON, run against the module.
//
//   {"name": "...", "steps": [{"do": "load"}, {"do": "open", "code": "LC_BUY"}, ...]}
//
// Verbs: load [path], identity, interfaces, initialize, entries, unload,
// backend {function, rows: [{"field": "text"}], error, number, text, delay, never, when}
// (with when {"field": "text"}, only the jobs whose fields have those texts get the error, the
// others the rows),
// open {code}, advance {ms}, box {answer}, dialog {template, type: {"id": "text"}, click:
// [id, ...], deliver} (each later opening of that dialog template gets the texts typed, then
// the items clicked in order, passing over those it does not show or enable, until it closes;
// with deliver the answers due reach it before it is closed), client {id, user, account},
// security {code, market} (the current user's host knows the code, on that market),
// customer {name} (the current user's customer name),
// messaging {installed}, profile {of: login|system|user|client, file | xml} (a UTF-8 XML file
// or the XML itself), now {time: "2026-12-28 11:35[:00]"} (the host's local time),
// loadconfig and fontsize (the add-in's notifications, with the profile values they read),
// reportuser [client] (the user of that client, else the current one, reported to the add-in);
// drive (the host's installation on a temporary drive C:, its home the current directory),
// file {path, text | from} (a Windows path written with the text or with the bytes of the file
// "from" names on this machine, or shown without either), brokertag {tag, number},
// profile {of: hostlist}, comm {error, text, delay, never} (how connections come up),
// call {operation: upload|download|number, key, path, name, 1217, type, login, noprompt, code}
// (the personal-data function, "SorelGN.FN260" unless code says otherwise); a backend row's
// field may be {"zlib": "text"}, the text compressed;
// on the window the last open made: type {id, text} (a protected edit's text is masked in
// the trace), click {id}, choose {id, index} (a combo line), tab {id, index},
// date {id, date: "2026-12-27"}, spin {id, up: true|false}, key {key} (a virtual key, where the
// focus is), leave {id} (the focus goes to the next item), show {items: [id, ...]},
// size {width, height} (the host frame sizes the window),
// link {id, at} (a click on that character of a rich edit; the shell calls it makes are shown);
// on a host list
// of that window (list: its id, 100 when left out): rows {rows: "0,2,"} (the user chooses rows),
// row {row} (the user clicks a row), contract {row} (the row's contract clicked),
// tick {rows: [0, 2]}, showlist (also of a list view of the window: its titles and cells).
// Texts are UTF-8 in the file and GBK for the module.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "hostsim/lib/host.h"

namespace hostsim {

// Runs every step in order; false with error set at the first step that cannot run.
bool RunScenario(const nlohmann::json& scenario, Host& host, std::string& error);

}  // namespace hostsim
