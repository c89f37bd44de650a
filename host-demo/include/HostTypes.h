/* Integer types of the PIC32 host firmware, as its generic type header names them. */
#ifndef HOSTTYPES_H
#define HOSTTYPES_H

#include <stdint.h>

typedef uint8_t BYTE;  /* unsigned 8-bit */
typedef uint16_t WORD; /* unsigned 16-bit */
typedef uint32_t UINT; /* unsigned 32-bit */

#endif
