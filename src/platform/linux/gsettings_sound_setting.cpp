/*
 * Reads the desktop's event-sound switch, answering true wherever the setting does not exist.
 */
#include "platform/linux/gsettings_sound_setting.h"

#include <gio/gio.h>

namespace mendrix::linux_platform {

bool GSettingsSoundSetting::systemSoundsOn() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return true;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE);
    if (!schema) return true;
    // GSettings aborts the program on an unknown schema or key, so both are checked before the
    // settings object is created and read.
    const bool known = g_settings_schema_has_key(schema, "event-sounds");
    g_settings_schema_unref(schema);
    if (!known) return true;
    GSettings* settings = g_settings_new("org.gnome.desktop.sound");
    const bool on = g_settings_get_boolean(settings, "event-sounds");
    g_object_unref(settings);
    return on;
}

}  // namespace mendrix::linux_platform
