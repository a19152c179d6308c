/*
 * Speaks the desktop notification protocol through libdbus's low-level message API. Connect must
 * succeed first: it opens the connection and subscribes to the server's signals. Notify then
 * builds and posts one message and returns the server's id, which Close and Wait take to say which
 * notification they mean. Wait polls the same connection and turns the first matching signal into
 * an Outcome. The connection is shared by all of them and released in the destructor.
 */
#include "platform/notify/DbusNotifier.h"

#include <dbus/dbus.h>

#include <chrono>

namespace hm {
namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
constexpr int CALL_TIMEOUT_MS = 5000;

// Adds one entry to an a{sv} dictionary. Containers are closed in the reverse order of opening,
// and append_basic takes the address of a value, so a string is passed as the address of its char
// pointer.
void appendStringVariant(DBusMessageIter& dict, const char* key, const std::string& value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_STRING_AS_STRING, &variant);
    const char* v = value.c_str();
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &v);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// The variant's declared signature must match the value inside it, so a byte cannot go through the
// string version.
void appendByteVariant(DBusMessageIter& dict, const char* key, uint8_t value) {
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, DBUS_TYPE_BYTE_AS_STRING, &variant);
    dbus_message_iter_append_basic(&variant, DBUS_TYPE_BYTE, &value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

}  // namespace

DbusNotifier::~DbusNotifier() {
    if (!connection) return;
    // libdbus requires a private connection to be closed explicitly before its last reference is
    // dropped.
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
}

bool DbusNotifier::Connect(std::string& error) {
    DBusError err;
    dbus_error_init(&err);
    // A private connection: libdbus must not close the shared one behind anyone's back at exit.
    connection = dbus_bus_get_private(DBUS_BUS_SESSION, &err);
    if (!connection) {
        error = err.message ? err.message : "no session bus";
        dbus_error_free(&err);
        return false;
    }
    // Bus connections start with exit-on-disconnect enabled, which would end the whole process
    // when the bus goes away; with it off, Wait can report the loss as an outcome.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // Passing an error makes this call wait for the bus to answer, so a refused rule shows up
    // here. The connection stays set on that failure and the destructor still closes it.
    dbus_bus_add_match(connection, "type='signal',interface='org.freedesktop.Notifications'", &err);
    if (dbus_error_is_set(&err)) {
        error = err.message;
        dbus_error_free(&err);
        return false;
    }
    return true;
}

uint32_t DbusNotifier::Notify(const DesktopNotification& n, std::string& error) {
    if (!connection) {
        error = "not connected";
        return 0;
    }
    // The arguments have to be appended in the order of the method's signature, susssasa{sv}i:
    // name, replaced id, icon, summary, body, actions, hints, timeout.
    DBusMessage* call = dbus_message_new_method_call(SERVICE, PATH, INTERFACE, "Notify");
    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call, &args);
    const char* appName = n.AppName.c_str();
    // Zero asks for a new notification instead of replacing an earlier one.
    const uint32_t replaces = 0;
    const char* icon = n.Icon.c_str();
    const char* summary = n.Summary.c_str();
    const char* body = n.Body.c_str();
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &appName);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary);
    dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions);
    // Keys and labels travel as one flat list, so their order carries the pairing: one action is
    // two strings, key first.
    for (const std::string& a : n.Actions) {
        const char* s = a.c_str();
        dbus_message_iter_append_basic(&actions, DBUS_TYPE_STRING, &s);
    }
    dbus_message_iter_close_container(&args, &actions);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    if (!n.DesktopEntry.empty()) appendStringVariant(hints, "desktop-entry", n.DesktopEntry);
    appendByteVariant(hints, "urgency", n.Urgency);
    dbus_message_iter_close_container(&args, &hints);
    const int32_t timeout = n.ExpireTimeoutMs;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);

    DBusError err;
    dbus_error_init(&err);
    // Blocks for up to CALL_TIMEOUT_MS. Signals that arrive meanwhile stay queued on the
    // connection, where a later Wait finds them.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, CALL_TIMEOUT_MS, &err);
    dbus_message_unref(call);
    if (!reply) {
        error = err.message ? err.message : "no reply";
        dbus_error_free(&err);
        return 0;
    }
    uint32_t id = 0;
    if (!dbus_message_get_args(reply, &err, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID)) {
        error = err.message ? err.message : "bad reply";
        dbus_error_free(&err);
        // An unreadable reply ends up like a failed call: id 0 with `error` set.
        id = 0;
    }
    dbus_message_unref(reply);
    return id;
}

void DbusNotifier::Close(uint32_t id) {
    // Notify returns 0 on failure, so its result can be passed here without a check.
    if (!connection || id == 0) return;
    DBusMessage* call = dbus_message_new_method_call(SERVICE, PATH, INTERFACE, "CloseNotification");
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    DBusError err;
    dbus_error_init(&err);
    // Waited for, so the notification is gone before the process that showed it ends.
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, CALL_TIMEOUT_MS, &err);
    dbus_message_unref(call);
    if (reply) dbus_message_unref(reply);
    dbus_error_free(&err);
}

DbusNotifier::Outcome DbusNotifier::Wait(uint32_t id, int timeoutMs, const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Starts as TimedOut, which also stands for "nothing decided yet" in the test at the end of
    // the message loop.
    Outcome out;
    if (!connection) {
        out.What = Outcome::Kind::Disconnected;
        return out;
    }
    while (!stop) {
        // Checked once per slice, so the wait can overrun by about one slice; a timeout of 0
        // returns before anything is read.
        if (Clock::now() >= end) return out;
        // Short slices, so a stop request is seen within a fraction of a second.
        if (!dbus_connection_read_write(connection, 200)) {
            out.What = Outcome::Kind::Disconnected;
            return out;
        }
        // One read can bring in several messages, so the queue is drained before blocking again.
        // Signals about other notifications are dropped.
        while (DBusMessage* m = dbus_connection_pop_message(connection)) {
            uint32_t about = 0;
            DBusError err;
            dbus_error_init(&err);
            if (dbus_message_is_signal(m, INTERFACE, "ActionInvoked")) {
                const char* key = nullptr;
                if (dbus_message_get_args(m, &err, DBUS_TYPE_UINT32, &about, DBUS_TYPE_STRING, &key,
                                          DBUS_TYPE_INVALID) &&
                    about == id) {
                    out.What = Outcome::Kind::Action;
                    // `key` points into the message's own memory, so it is copied before the unref
                    // below.
                    out.ActionKey = key ? key : "";
                }
            } else if (dbus_message_is_signal(m, INTERFACE, "NotificationClosed")) {
                uint32_t reason = 0;
                if (dbus_message_get_args(m, &err, DBUS_TYPE_UINT32, &about, DBUS_TYPE_UINT32, &reason,
                                          DBUS_TYPE_INVALID) &&
                    about == id)
                    out.What = Outcome::Kind::Closed;
            } else if (dbus_message_is_signal(m, DBUS_INTERFACE_LOCAL, "Disconnected")) {
                // libdbus generates this signal itself when the connection drops; it does not come
                // from the notification server.
                out.What = Outcome::Kind::Disconnected;
            }
            dbus_error_free(&err);
            dbus_message_unref(m);
            if (out.What != Outcome::Kind::TimedOut) return out;
        }
    }
    out.What = Outcome::Kind::Stopped;
    return out;
}

}  // namespace hm
