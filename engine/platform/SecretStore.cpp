/*
 * Wraps libsecret's blocking password calls, one item per label, under a single schema. Lookup,
 * Store and Clear each check Available first, so without a session bus, or with the setting off,
 * they return a failure before libsecret is reached.
 */
#include "engine/platform/SecretStore.h"

#include <libsecret/secret.h>

#include <cstdlib>

#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Items are matched by schema name and the "account" attribute, so changing either would leave
// entries stored earlier unfound. The null name ends the attribute list.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "run.varnolt.Login",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &schema;
}

// The error is dropped on purpose: its text may quote what was asked for.
void Drop(GError* error) {
    if (error)
        g_error_free(error);
}

}  // namespace

bool SecretStore::Available() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus && Settings::GetBool("secrets.useService", true);
}

std::optional<std::string> SecretStore::Lookup(std::string_view label) {
    if (!Available())
        return std::nullopt;
    const std::string account(label);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "account",
                                                account.c_str(), nullptr);
    Drop(error);
    // A null result covers both a failed call and a label with nothing stored.
    if (!secret)
        return std::nullopt;
    // The copy must come before the free, which releases libsecret's own buffer.
    std::string value(secret);
    secret_password_free(secret);
    return value;
}

bool SecretStore::Store(std::string_view label, std::string_view secret) {
    if (!Available())
        return false;
    const std::string account(label);
    const std::string value(secret);
    GError* error = nullptr;
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, "Varnolt Run login", value.c_str(), nullptr, &error,
        "account", account.c_str(), nullptr);
    Drop(error);
    return stored;
}

bool SecretStore::Clear(std::string_view label) {
    if (!Available())
        return false;
    const std::string account(label);
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "account", account.c_str(), nullptr);
    // Success is judged by the error, since libsecret also returns false when there was nothing to
    // remove. It is read before Drop frees it.
    const bool answered = !error;
    Drop(error);
    return answered;
}

}  // namespace engine
