"""Builds the sound library: recordings, sound design, documents, archives, credits."""
import collections
import io
import json
import multiprocessing
import os
import sys
import warnings
import zipfile

import numpy as np

from . import audio, sources, families as F, design, original, credits, corrections

warnings.filterwarnings('ignore')

ARCHIVE_SOUNDS = {'acoustic': 20, 'expansion': 30, 'design': 40}
ZIP_DATE = (1980, 1, 1, 0, 0, 0)


# ----------------------------------------------------------------- rendering of takes

def _render_group(args):
    fontpath, channel, bank, program, notes = args
    from . import soundfont
    outs = soundfont.render(fontpath, channel, bank, program, notes)
    return [audio.condition(x) for x in outs]


def _load_file(path):
    try:
        return audio.condition(audio.load(path))
    except Exception:
        return None


def load_takes(cands, jobs):
    groups = collections.OrderedDict()
    files = []
    for c in cands:
        for t in c['takes']:
            if t[0] == 'sf':
                key = t[1:5]
                groups.setdefault(key, [])
                if t[5:] not in groups[key]:
                    groups[key].append(t[5:])
            else:
                if t[1] not in files:
                    files.append(t[1])
    result = {}
    with multiprocessing.Pool(jobs) as pool:
        gk = list(groups)
        for key, outs in zip(gk, pool.map(_render_group, [k + (groups[k],) for k in gk])):
            for nv, x in zip(groups[key], outs):
                result[('sf',) + key + nv] = x
        for p, x in zip(files, pool.map(_load_file, files)):
            result[('file', p)] = x
    return result


# ----------------------------------------------------------------- provenance

_homepages = {}


def homepage(pkg):
    """The upstream home page a package names (Debian's Homepage field, npm's homepage)."""
    if pkg not in _homepages:
        page = ''
        if pkg.startswith('npm:'):
            try:
                with open(os.path.join(sources.NPM_DIR, 'package.json'), encoding='utf-8') as f:
                    page = json.load(f).get('homepage', '')
            except OSError:
                page = ''
        else:
            import subprocess
            r = subprocess.run(['dpkg-query', '-W', '-f=${Homepage}', pkg], capture_output=True, text=True)
            page = r.stdout.strip()
        _homepages[pkg] = page or 'Debian package %s' % pkg
    return _homepages[pkg]


def take_provenance(take, src):
    pkg, lic, author, work, licfile = sources.SOURCES[src]
    page = homepage(pkg)
    if take[0] == 'file':
        path = take[1]
        if path.startswith(sources.NPM_DIR):
            shown = 'package/samples/' + os.path.basename(path)
        else:
            shown = path
        sha = audio.file_sha256(path)
    else:
        _, fontpath, channel, bank, program, note, vel = take[:7]
        shown = '%s#bank=%d,program=%d,key=%d,velocity=%d' % (os.path.realpath(fontpath), bank, program, note, vel)
        if len(take) > 7:
            shown += ',hold=%gs' % take[7]
        sha = audio.file_sha256(fontpath)
    return collections.OrderedDict([('package', pkg), ('path', shown), ('licence', lic),
                                    ('licenceFile', licfile), ('author', author), ('work', work),
                                    ('page', page), ('sha256', sha)])


_sha_cache = {}


def cached_provenance(take, src, meta=None):
    key = (take, src)
    if key not in _sha_cache:
        _sha_cache[key] = take_provenance(take, src)
    p = dict(_sha_cache[key])
    for k, v in (meta or {}).items():
        p[k] = v
    return p


# ----------------------------------------------------------------- selection

def select(cands, rendered, log):
    kept, fps = [], []
    dropped = collections.Counter()
    for c in cands:
        xs = [rendered.get(t) for t in c['takes']]
        if any(x is None for x in xs):
            dropped['unreadable'] += 1
            continue
        primary = xs[-1] if c['layers'] else xs[0]
        fp = audio.fingerprint(primary)
        if audio.is_duplicate(fp, np.array(fps) if fps else None):
            dropped['duplicate'] += 1
            continue
        fps.append(fp)
        c = dict(c)
        c['buffers'] = audio.level(xs)
        kept.append(c)
    log('recordings: %d candidates, %d kept, dropped %s' % (len(cands), len(kept), dict(dropped)))
    return kept


def unique_names(sounds, taken):
    for s in sounds:
        base, n, k = s['name'], s['name'], 2
        while n in taken:
            n = '%s %d' % (base, k)
            k += 1
        s['name'] = n
        taken.add(n)


def _encode(x):
    pcm = audio.to_int16(x)
    return audio.encode_flac(pcm)


# ----------------------------------------------------------------- output

def write_zip(path, entries):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w', zipfile.ZIP_STORED) as z:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=ZIP_DATE)
            info.compress_type = zipfile.ZIP_STORED
            info.create_system = 3
            info.external_attr = 0o644 << 16
            z.writestr(info, entries[name])
    data = buf.getvalue()
    if not os.path.exists(path) or open(path, 'rb').read() != data:
        with open(path, 'wb') as f:
            f.write(data)
    return len(data)


def write_text(path, text):
    data = text.encode('utf-8')
    if not os.path.exists(path) or open(path, 'rb').read() != data:
        with open(path, 'wb') as f:
            f.write(data)
    return len(data)


def dump(obj):
    return json.dumps(obj, ensure_ascii=False, indent=1) + '\n'


def main(argv):
    import argparse
    ap = argparse.ArgumentParser(prog='build-library')
    ap.add_argument('--out', required=True, help='resources folder')
    ap.add_argument('--credits', required=True, help='credits file to write')
    ap.add_argument('--aliases', help='C++ alias table to write (source/library/SoundAliasTable.inc)')
    ap.add_argument('--jobs', type=int, default=max(1, os.cpu_count() or 1))
    ap.add_argument('--check-design', action='store_true',
                    help='re-render the design sounds and compare with the committed sha256 values')
    a = ap.parse_args(argv)
    log = lambda s: print(s, flush=True)

    if a.check_design:
        return design.check(a.out, a.jobs, log)

    cands = sources.recordings()
    rendered = load_takes(cands, a.jobs)
    kept = select(cands, rendered, log)
    taken = set(original.names())
    acoustic = [c for c in kept if c['doc'] == 'acoustic']
    expansion = [c for c in kept if c['doc'] == 'expansion']
    unique_names(acoustic, taken)
    unique_names(expansion, taken)

    designed = design.render_all(a.jobs, kept, log)
    unique_names(designed, taken)

    # The measured corrections, after every sound is rendered so no other
    # sound changes with them; then tails cut in their sources fade out.
    acoustic = corrections.apply(acoustic)
    expansion = corrections.apply(expansion)
    designed = corrections.apply(designed)
    names = original.names() + [c['name'] for c in acoustic + expansion + designed]
    faults = corrections.check(names)
    if len(set(names)) != len(names):
        faults.append('a corrected name is used twice')
    if faults:
        for f in faults:
            log('corrections: ' + f)
        return 1
    for c in acoustic + expansion:
        c['buffers'] = [audio.natural_fade(b) for b in c['buffers']]
    for d in designed:
        d['buffer'] = audio.natural_fade(d['buffer'])

    # encode every buffer
    jobs_list = []
    for c in acoustic + expansion:
        jobs_list += c['buffers']
    for d in designed:
        jobs_list.append(d['buffer'])
    with multiprocessing.Pool(a.jobs) as pool:
        flacs = pool.map(_encode, jobs_list, chunksize=8)
    it = iter(flacs)
    for c in acoustic + expansion:
        c['flacs'] = [next(it) for _ in c['buffers']]
    for d in designed:
        d['flac'] = next(it)

    os.makedirs(a.out, exist_ok=True)
    docs = {}
    archives = {}

    def add_archive(prefix, index, name, data):
        archives.setdefault('%s%02d.zip' % (prefix, index // ARCHIVE_SOUNDS[prefix]), {})[name] = data

    rows = []
    for i, c in enumerate(acoustic):
        files = ['a%03d_%d.flac' % (i, k) for k in range(len(c['flacs']))]
        for f, data in zip(files, c['flacs']):
            add_archive('acoustic', i, f, data)
        srcs = []
        for t, f, data in zip(c['takes'], files, c['flacs']):
            p = cached_provenance(t, c['source'], c.get('meta'))
            p['file'] = f
            p['flacSha256'] = audio.sha256(data)
            srcs.append(p)
        rows.append(collections.OrderedDict([('name', c['name']), ('files', files), ('family', c['family']),
                                             ('articulation', c['articulation']), ('sources', srcs)]))
    docs['acoustic.json'] = rows
    rows = []
    for i, c in enumerate(expansion):
        files = ['ex%04d_%d.flac' % (i, k) for k in range(len(c['flacs']))]
        for f, data in zip(files, c['flacs']):
            add_archive('expansion', i, f, data)
        srcs = []
        for t, f, data in zip(c['takes'], files, c['flacs']):
            p = cached_provenance(t, c['source'], c.get('meta'))
            p['file'] = f
            p['flacSha256'] = audio.sha256(data)
            srcs.append(p)
        row = collections.OrderedDict([('name', c['name']), ('files', files), ('family', c['family']),
                                       ('category', c['category']), ('collection', c['collection'])])
        if c['layers']:
            row['layers'] = True
        row['sources'] = srcs
        rows.append(row)
    docs['expansion.json'] = rows
    rows = []
    for i, d in enumerate(designed):
        f = 'd%04d.flac' % i
        add_archive('design', i, f, d['flac'])
        row = collections.OrderedDict([('name', d['name']), ('files', [f]), ('family', d['family']),
                                       ('category', d['category']), ('collection', d['collection']),
                                       ('sha256', audio.sha256(d['flac']))])
        prov = collections.OrderedDict([('method', d['method']), ('renderer', 'tools/content'),
                                        ('recipe', d['recipe']), ('licence', 'GPL-3.0-or-later'),
                                        ('author', 'Quarn Lab sound design')])
        if d.get('from'):
            prov['from'] = [cached_provenance(t, s, m) for t, s, m in d['from']]
        row['sources'] = [prov]
        rows.append(row)
    docs['design.json'] = rows

    # timbres
    timbres = collections.OrderedDict()
    for name, buf in original.render_all(a.jobs):
        timbres[name] = audio.timbre([buf])
    for c in acoustic + expansion:
        timbres[c['name']] = audio.timbre(c['buffers'])
    for d in designed:
        timbres[d['name']] = audio.timbre([d['buffer']])

    total_bytes = 0
    for name, obj in docs.items():
        total_bytes += write_text(os.path.join(a.out, name), dump(obj))
    total_bytes += write_text(os.path.join(a.out, 'timbres.json'), dump(timbres))
    for old in os.listdir(a.out):
        if old.endswith('.zip') and old.startswith(('acoustic', 'expansion', 'design')) and old not in archives:
            os.remove(os.path.join(a.out, old))
    zip_bytes = 0
    for name in sorted(archives):
        zip_bytes += write_zip(os.path.join(a.out, name), archives[name])
    write_text(a.credits, credits.render(docs))
    if a.aliases:
        write_text(a.aliases, corrections.cxx_table())

    # report
    fam = collections.Counter()
    for name in original.names():
        fam[original.family(name)] += 1
    samples = 0
    for c in acoustic + expansion:
        fam[c['family']] += 1
        samples += sum(len(b) for b in c['buffers'])
    for d in designed:
        fam[d['family']] += 1
        samples += len(d['buffer'])
    log('')
    log('sounds: %d synthesised at start-up, %d acoustic, %d expansion, %d design; %d in all'
        % (len(original.names()), len(acoustic), len(expansion), len(designed),
           len(original.names()) + len(acoustic) + len(expansion) + len(designed)))
    log('per family:')
    for k in range(15):
        log('  %2d %-18s %4d' % (k, F.FAMILY_NAMES[k], fam[k]))
    bysrc = collections.Counter()
    for c in acoustic + expansion:
        bysrc[sources.SOURCES[c['source']][0] + ' (' + sources.SOURCES[c['source']][1] + ')'] += 1
    for d in designed:
        bysrc['sound design: ' + d['method']] += 1
    log('per source:')
    for k, v in sorted(bysrc.items()):
        log('  %4d %s' % (v, k))
    coll = collections.Counter()
    for c in acoustic:
        coll['Acoustic / World & orchestra'] += 1
    for c in expansion + designed:
        coll[c['collection']] += 1
    log('per collection:')
    for k, v in sorted(coll.items()):
        log('  %4d %s' % (v, k))
    log('stored files: %d, %.1f minutes of audio; %d archives, %.1f MB; documents %.1f kB'
        % (len(flacs), samples / audio.RATE / 60, len(archives), zip_bytes / 1e6, total_bytes / 1e3))
    return 0
