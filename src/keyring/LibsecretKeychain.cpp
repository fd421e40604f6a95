// GLib's headers use "signals" as a field name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "keyring/KeyringModule.h"

#include <QByteArray>
#include <QStringDecoder>

#include <chrono>
#include <functional>

namespace {
const SecretSchema *passwordSchema()
{
    // DONT_MATCH_NAME: items written by other tools with the same attributes count too.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "app.mivora.Mivora.Password";
        s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// Runs asynchronous GLib calls on a private main context until they finish or
// the shared deadline cancels them. Everything started here completes (perhaps
// as cancelled) before the context goes away.
class Conversation {
public:
    explicit Conversation(std::chrono::milliseconds deadline)
        : context_(g_main_context_new()), cancellable_(g_cancellable_new())
    {
        g_main_context_push_thread_default(context_);
        timeout_ = g_timeout_source_new(guint(std::max<qint64>(1, deadline.count())));
        g_source_set_callback(
            timeout_,
            [](gpointer c) -> gboolean {
                g_cancellable_cancel(G_CANCELLABLE(c));
                return G_SOURCE_REMOVE;
            },
            cancellable_, nullptr);
        g_source_attach(timeout_, context_);
    }
    ~Conversation()
    {
        g_source_destroy(timeout_);
        g_source_unref(timeout_);
        g_object_unref(cancellable_);
        while (g_main_context_pending(context_))
            g_main_context_iteration(context_, FALSE);
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }
    Conversation(const Conversation &) = delete;
    Conversation &operator=(const Conversation &) = delete;

    GCancellable *cancellable() const { return cancellable_; }

    // start(cancellable, callback, data) begins one call; returns its result (owned by the caller).
    GAsyncResult *await(const std::function<void(GCancellable *, GAsyncReadyCallback, gpointer)> &start)
    {
        struct State {
            GAsyncResult *result = nullptr;
        } state;
        start(
            cancellable_,
            [](GObject *, GAsyncResult *res, gpointer data) {
                static_cast<State *>(data)->result = G_ASYNC_RESULT(g_object_ref(res));
            },
            &state);
        while (!state.result)
            g_main_context_iteration(context_, TRUE);
        return state.result;
    }

private:
    GMainContext *context_;
    GCancellable *cancellable_;
    GSource *timeout_ = nullptr;
};

struct ResultRef {
    GAsyncResult *ptr;
    ~ResultRef() { g_object_unref(ptr); }
};

// The items of service and account, their secrets loaded where unlocked; never unlocks.
GList *findItems(Conversation &talk, const QString &service, const QString &account, SecretService **out)
{
    // The caller has found the service running on the session bus: opening
    // it neither autolaunches a bus nor activates a keyring daemon.
    *out = nullptr;
    ResultRef opened{talk.await([](GCancellable *c, GAsyncReadyCallback cb, gpointer d) {
        secret_service_open(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, c, cb, d);
    })};
    SecretService *secrets = secret_service_open_finish(opened.ptr, nullptr);
    if (!secrets)
        return nullptr;

    const QByteArray serviceUtf8 = service.toUtf8();
    const QByteArray accountUtf8 = account.toUtf8();
    GHashTable *attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char *>("service"), const_cast<char *>(serviceUtf8.constData()));
    g_hash_table_insert(attributes, const_cast<char *>("account"), const_cast<char *>(accountUtf8.constData()));
    ResultRef found{talk.await([&](GCancellable *c, GAsyncReadyCallback cb, gpointer d) {
        secret_service_search(secrets, passwordSchema(), attributes,
                              SecretSearchFlags(SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS), c, cb, d);
    })};
    g_hash_table_unref(attributes);
    GError *error = nullptr;
    GList *items = secret_service_search_finish(secrets, found.ptr, &error);
    if (error) {
        // An empty list and a failed search look alike without it.
        g_error_free(error);
        g_object_unref(secrets);
        return nullptr;
    }
    *out = secrets;
    return items;
}

void release(GList *items, SecretService *secrets)
{
    g_list_free_full(items, g_object_unref);
    if (secrets)
        g_object_unref(secrets);
}

// Secrets travel over a session libsecret negotiates (an encrypted one where
// the service offers it).
class LibsecretKeychain final : public Keychain {
public:
    explicit LibsecretKeychain(std::chrono::milliseconds deadline) : deadline_(deadline) {}
    std::optional<QString> readPassword(const QString &service, const QString &account) override;
    bool deletePassword(const QString &service, const QString &account) override;

private:
    std::chrono::milliseconds deadline_;
};
}  // namespace

extern "C" Q_DECL_EXPORT Keychain *mivoraCreateKeychain(qint64 deadlineMs)
{
    return new LibsecretKeychain(std::chrono::milliseconds(deadlineMs));
}

std::optional<QString> LibsecretKeychain::readPassword(const QString &service, const QString &account)
{
    Conversation talk(deadline_);
    SecretService *secrets = nullptr;
    GList *items = findItems(talk, service, account, &secrets);
    std::optional<QString> text;
    for (GList *l = items; l && !text; l = l->next) {
        auto *item = SECRET_ITEM(l->data);
        if (secret_item_get_locked(item))
            continue;
        SecretValue *value = secret_item_get_secret(item);
        if (!value)
            continue;
        gsize length = 0;
        const gchar *bytes = secret_value_get(value, &length);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(QByteArrayView(bytes, qsizetype(length)));
        if (!decoder.hasError())
            text = decoded;
        secret_value_unref(value);
        break;  // the first readable item answers, as a single-item lookup would
    }
    release(items, secrets);
    return text;
}

bool LibsecretKeychain::deletePassword(const QString &service, const QString &account)
{
    Conversation talk(deadline_);
    SecretService *secrets = nullptr;
    GList *items = findItems(talk, service, account, &secrets);
    if (!secrets)
        return false;  // unknown: the item may still be there
    bool allGone = true;
    for (GList *l = items; l; l = l->next) {
        auto *item = SECRET_ITEM(l->data);
        // Deleting a locked item would need an unlock prompt.
        if (secret_item_get_locked(item)) {
            allGone = false;
            continue;
        }
        ResultRef res{talk.await([item](GCancellable *c, GAsyncReadyCallback cb, gpointer d) {
            secret_item_delete(item, c, cb, d);
        })};
        if (!secret_item_delete_finish(item, res.ptr, nullptr))
            allGone = false;
    }
    release(items, secrets);
    return allGone;
}
