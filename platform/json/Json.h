#pragma once
// The JSON layers of the saves: records (Record.h), writers (Writer.h), readers (Reader.h).

#include "platform/json/Document.h"
#include "platform/json/OrderedIntMap.h"
#include "platform/json/Reader.h"
#include "platform/json/Record.h"
#include "platform/json/Text.h"
#include "platform/json/Writer.h"
