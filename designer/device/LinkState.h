#pragma once
// State of the serial link: the port, the packet and reply buffers, the reply code.
struct DeviceLinkState {};
