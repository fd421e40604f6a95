#pragma once

// Sends the requests queued for the X server at once, instead of with the next
// request whose answer the program waits for. Does nothing elsewhere.
void flushDisplayRequests();
