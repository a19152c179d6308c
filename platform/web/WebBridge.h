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
