#!/usr/bin/perl
# Prints what a Windows shortcut (.lnk, the Shell Link Binary File Format) points at, one
# line each: "target=PATH" (the local path of its link information) and "working=FOLDER".
# Fails on a file that is no shell link.
#
#   read-lnk.pl FILE.lnk
use strict;
use warnings;

my $file = shift or die "usage: read-lnk.pl FILE.lnk\n";
open(my $in, '<:raw', $file) or die "read-lnk.pl: cannot open $file: $!\n";
my $data = do { local $/; <$in> };
close($in);

die "read-lnk.pl: $file is no shell link\n"
    unless length($data) >= 0x4C && unpack('V', $data) == 0x4C;
my ($header_size, $flags) = unpack('V x16 V', $data);
my ($has_id_list, $has_link_info, $is_unicode) = ($flags & 0x1, $flags & 0x2, $flags & 0x80);
my $at = $header_size;

# The target as a list of shell items: skipped.
$at += 2 + unpack("x$at v", $data) if $has_id_list;

# The link information: the target's local path, in two parts.
my $target = '';
if ($has_link_info) {
    my ($size, $info_flags, $base_at, $suffix_at) = unpack("x$at V x4 V x4 V x4 V", $data);
    if ($info_flags & 0x1) {
        my $base = unpack('Z*', substr($data, $at + $base_at));
        my $suffix = unpack('Z*', substr($data, $at + $suffix_at));
        $target = $base . $suffix;
    }
    $at += $size;
}

# Then the strings, each present when its flag is set, in this order: the description, the
# relative path, the working folder, the arguments and the icon's place.
my %strings;
for my $string ([0x04, 'name'], [0x08, 'relative'], [0x10, 'working'], [0x20, 'arguments'],
                [0x40, 'icon']) {
    next unless $flags & $string->[0];
    my $count = unpack("x$at v", $data);
    $at += 2;
    my $bytes = $is_unicode ? 2 * $count : $count;
    my $text = substr($data, $at, $bytes);
    $text = pack('U*', unpack('v*', $text)) if $is_unicode;
    $text =~ s/\0+$//;    # some writers count the string's terminator
    $strings{$string->[1]} = $text;
    $at += $bytes;
}

binmode(STDOUT, ':encoding(UTF-8)');
print "target=$target\n";
print "working=", ($strings{working} // ''), "\n";
