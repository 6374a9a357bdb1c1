// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDescriptorReader.h"

// Defaulted, but defined here out of line rather than in the header.
ReportDescriptorReader::~ReportDescriptorReader() = default;
