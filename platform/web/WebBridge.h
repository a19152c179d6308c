#pragma once
// The calls from C++ into the page, written in JavaScript in WebBridge.js. Texts returned are
// malloc'd copies the caller frees; nullptr stands for "none".
extern "C" {

// Audio: seconds queued past the audio clock (negative while no context runs); queue one block.
double hm_audio_queued_seconds();
void hm_audio_queue_block(const float* interleavedStereo, int frames, int rate);

// Store: the entries read at boot as JSON; one write (kind 0 text, 1 integer, 2 delete, 3 clear).
char* hm_store_entries_json();
void hm_store_write(int kind, const char* key, const char* text, int number);

// Usage log: one line, kept in the page's database (at most `cap` lines); the time now, UTC.
void hm_usage_append(const char* line, int cap);
char* hm_utc_now_iso();

// Share: hands the file (in the module's file system) to the share sheet or a download.
void hm_share_file(int id, const char* path, const char* subject, const char* text);

// Device.
char* hm_browser_language();
int hm_open_tab(const char* url);
void hm_page_quit();

// Page.
void hm_page_text_input(int on, float x, float y, float w, float h);
char* hm_page_option(const char* name);
void hm_page_fail(const char* message);
void hm_console(int error, const char* text, int length);
void hm_performance_mark(const char* name);
}
