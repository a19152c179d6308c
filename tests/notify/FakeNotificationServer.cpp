// A notification server of the tests' own on a private session bus: it owns
// org.freedesktop.Notifications, writes every call it gets as one JSON line to --record FILE
// (the first line is {"ready":true} once the name is owned), and with --click answers each
// notification with a click on it (ActionInvoked "default").
#include <dbus/dbus.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// A single loop reads the bus, takes each queued message, answers it and flushes. A Notify call is
// turned into JSON by readNotify() and written to the file before its reply is sent, so a client
// that has its id can rely on the line being there. Signals follow the reply they belong to.
// SIGTERM ends the loop with exit code 0; a missing file argument gives 2, and a missing bus or
// name gives 1.
constexpr const char* NAME = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";
// Written by the signal handler and read by the loop, hence this type.
volatile std::sig_atomic_t stop = 0;

// Opens, appends and closes for each line, so the line is readable by another process as soon as
// this returns.
void record(const std::string& file, const nlohmann::json& line) {
    std::ofstream(file, std::ios::app) << line.dump() << "\n";
}

// A non-null key sends id and key, the shape of ActionInvoked; a null key sends id and reason, the
// shape of NotificationClosed. The argument not chosen is ignored.
void emit(DBusConnection* c, const char* signal, uint32_t id, const char* key, uint32_t reason) {
    DBusMessage* m = dbus_message_new_signal(PATH, NAME, signal);
    if (key)
        dbus_message_append_args(m, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID);
    else
        dbus_message_append_args(m, DBUS_TYPE_UINT32, &id, DBUS_TYPE_UINT32, &reason, DBUS_TYPE_INVALID);
    dbus_connection_send(c, m, nullptr);
    // Sending takes its own reference, so this one must be given up here.
    dbus_message_unref(m);
}

// Walks the arguments with one iterator, so the steps must keep the order of the Notify signature;
// a step left out would shift all later fields.
nlohmann::json readNotify(DBusMessage* m) {
    nlohmann::json out{{"method", "Notify"}};
    DBusMessageIter it;
    dbus_message_iter_init(m, &it);
    // Moves on even if the argument is not a string, and then records an empty one, which keeps
    // the later fields in place.
    auto str = [&](const char* field) {
        const char* s = "";
        if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &s);
        out[field] = s;
        dbus_message_iter_next(&it);
    };
    str("app_name");
    dbus_message_iter_next(&it);  // replaces_id
    str("icon");
    str("summary");
    str("body");
    // Set before the loop so that a call without actions records an empty array and not a missing
    // field.
    out["actions"] = nlohmann::json::array();
    DBusMessageIter sub;
    dbus_message_iter_recurse(&it, &sub);
    while (dbus_message_iter_get_arg_type(&sub) == DBUS_TYPE_STRING) {
        const char* s = nullptr;
        dbus_message_iter_get_basic(&sub, &s);
        out["actions"].push_back(s);
        dbus_message_iter_next(&sub);
    }
    dbus_message_iter_next(&it);
    DBusMessageIter hints;
    dbus_message_iter_recurse(&it, &hints);
    // Each hint is a key with a variant, so it takes one descent into the entry and another into
    // the value. String and byte values are kept, other types are skipped.
    while (dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY) {
        DBusMessageIter entry, variant;
        dbus_message_iter_recurse(&hints, &entry);
        const char* key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
            const char* v = nullptr;
            dbus_message_iter_get_basic(&variant, &v);
            out["hints"][key] = v;
        } else if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BYTE) {
            uint8_t v = 0;
            dbus_message_iter_get_basic(&variant, &v);
            out["hints"][key] = v;
        }
        dbus_message_iter_next(&hints);
    }
    dbus_message_iter_next(&it);
    int32_t timeout = 0;
    if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_INT32) dbus_message_iter_get_basic(&it, &timeout);
    out["timeout"] = timeout;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    bool click = false;
    for (int i = 1; i < argc; ++i) {
        // The extra ++i consumes the file name. A trailing --record with no value leaves file
        // empty, which ends in exit code 2.
        if (!std::strcmp(argv[i], "--record") && i + 1 < argc) file = argv[++i];
        if (!std::strcmp(argv[i], "--click")) click = true;
    }
    if (file.empty()) return 2;
    // The handler just sets the flag; the loop sees it after at most one wait of 100 ms.
    std::signal(SIGTERM, [](int) { stop = 1; });

    DBusError err;
    dbus_error_init(&err);
    DBusConnection* c = dbus_bus_get(DBUS_BUS_SESSION, &err);
    if (!c) return 1;
    // Without queueing, a name owned by someone else is an immediate failure instead of a silent
    // wait.
    if (dbus_bus_request_name(c, NAME, DBUS_NAME_FLAG_DO_NOT_QUEUE, &err) !=
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
        return 1;
    record(file, {{"ready", true}});

    uint32_t nextId = 0;
    while (!stop && dbus_connection_read_write(c, 100)) {
        while (DBusMessage* m = dbus_connection_pop_message(c)) {
            DBusMessage* reply = nullptr;
            if (dbus_message_is_method_call(m, NAME, "Notify")) {
                nlohmann::json line = readNotify(m);
                // Ids start at 1, since 0 is not a valid notification id.
                const uint32_t id = ++nextId;
                line["id"] = id;
                record(file, line);
                // Answered here and not at the common send below, so that the client gets the id
                // before the click that refers to it.
                reply = dbus_message_new_method_return(m);
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(c, reply, nullptr);
                dbus_message_unref(reply);
                // Null keeps the common send below from sending the released reply again.
                reply = nullptr;
                if (click) emit(c, "ActionInvoked", id, "default", 0);
            } else if (dbus_message_is_method_call(m, NAME, "CloseNotification")) {
                uint32_t id = 0;
                // If the arguments do not match, id stays 0 and the error is freed so that err can
                // be used again.
                dbus_message_get_args(m, &err, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_error_free(&err);
                record(file, {{"method", "CloseNotification"}, {"id", id}});
                reply = dbus_message_new_method_return(m);
                dbus_connection_send(c, reply, nullptr);
                dbus_message_unref(reply);
                reply = nullptr;
                // Reason 3 stands for closed by a CloseNotification call.
                emit(c, "NotificationClosed", id, nullptr, 3);
            } else if (dbus_message_is_method_call(m, NAME, "GetCapabilities")) {
                reply = dbus_message_new_method_return(m);
                DBusMessageIter it, arr;
                dbus_message_iter_init_append(reply, &it);
                dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &arr);
                for (const char* cap : {"actions", "body"})
                    dbus_message_iter_append_basic(&arr, DBUS_TYPE_STRING, &cap);
                dbus_message_iter_close_container(&it, &arr);
            } else if (dbus_message_is_method_call(m, NAME, "GetServerInformation")) {
                reply = dbus_message_new_method_return(m);
                const char *a = "fake", *b = "hatchmath-tests", *v = "1", *s = "1.2";
                dbus_message_append_args(reply, DBUS_TYPE_STRING, &a, DBUS_TYPE_STRING, &b, DBUS_TYPE_STRING,
                                         &v, DBUS_TYPE_STRING, &s, DBUS_TYPE_INVALID);
            }
            if (reply) {
                dbus_connection_send(c, reply, nullptr);
                dbus_message_unref(reply);
            }
            dbus_message_unref(m);
        }
        // Pushes the queued replies and signals out before the next wait, or before the loop ends.
        dbus_connection_flush(c);
    }
    return 0;
}
