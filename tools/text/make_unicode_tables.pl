#!/usr/bin/env perl
# Writes src/runtime/core/UnicodeTables.cpp: the character properties the game's text rules
# read (rt::UnicodeText), from the Unicode data of Perl itself.
#
# Usage: tools/text/make_unicode_tables.pl > src/runtime/core/UnicodeTables.cpp
#        clang-format -i src/runtime/core/UnicodeTables.cpp
use strict;
use warnings;
use Unicode::UCD qw(prop_invlist);

# Inversion list to ranges [first, last].
sub ranges {
    my @list = prop_invlist(shift);
    my @out;
    for (my $i = 0; $i < @list; $i += 2) {
        my $last = $i + 1 < @list ? $list[$i + 1] - 1 : 0x10FFFF;
        push @out, [$list[$i], $last];
    }
    return @out;
}

# Grapheme cluster break classes; the Hangul syllables (LV, LVT) are worked out in the code.
my @classes = qw(CR LF Control Extend ZWJ Regional_Indicator Prepend SpacingMark L V T);
my %name = (Regional_Indicator => 'RegionalIndicator');
my @breaks;
for my $class (@classes) {
    push @breaks, [@$_, $name{$class} // $class] for ranges("GCB=$class");
}
@breaks = sort { $a->[0] <=> $b->[0] } @breaks;

sub table {
    my ($type, $id, @rows) = @_;
    my $out = "const $type $id\[\] = {\n";
    for my $r (@rows) {
        if (@$r == 3) {
            $out .= sprintf("    {0x%04X, 0x%04X, Break::%s},\n", @$r);
        } else {
            $out .= sprintf("    {0x%04X, 0x%04X},\n", @$r);
        }
    }
    return $out . "};\n";
}

my $version = Unicode::UCD::UnicodeVersion();
print <<"HEAD";
// Made by tools/text/make_unicode_tables.pl from the data of Unicode $version; do not edit.
#include "runtime/core/UnicodeTables.h"

namespace rt::unicode {

HEAD
print table("BreakRange", "kBreakRanges", @breaks), "\n";
print table("CodeRange", "kExtendedPictographic", ranges("Extended_Pictographic")), "\n";
print table("CodeRange", "kWhiteSpace", ranges("White_Space")), "\n";
print table("CodeRange", "kDefaultIgnorable", ranges("Default_Ignorable_Code_Point")), "\n";
print <<"TAIL";
const std::span<const BreakRange> kBreaks(kBreakRanges);
const std::span<const CodeRange> kPictographic(kExtendedPictographic);
const std::span<const CodeRange> kSpaces(kWhiteSpace);
const std::span<const CodeRange> kIgnorable(kDefaultIgnorable);

}  // namespace rt::unicode
TAIL
