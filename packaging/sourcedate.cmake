# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack as it starts. Every file and folder in the package, and the
# archive itself, carries the time of the last commit rather than the time of
# the build, so that anyone can rebuild a published package byte for byte. A
# SOURCE_DATE_EPOCH given by the caller is kept; outside a git checkout there
# is no commit to take the time from.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_ONDAVAL_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND commit_time)
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
