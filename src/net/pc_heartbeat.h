#pragma once

#include <uv.h>

struct pc_client_t;

// A heartbeat from the server: the time-out stops and the next heartbeat of
// the client is due one interval later.
void pc__heartbeat_received(pc_client_t* client);
// Any bytes from the server show the link alive: a running time-out starts
// again, so that a large reply still arriving ahead of the server's
// heartbeat does not end the connection.
void pc__server_activity(pc_client_t* client);
void pc__heartbeat_cb(uv_timer_t* timer);
void pc__timeout_cb(uv_timer_t* timer);
